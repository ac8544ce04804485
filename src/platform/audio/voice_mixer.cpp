/*
 * Synthesises each recipe into a buffer in the background and lets voices read it, each at its own
 * pitch, gain and position. The main thread edits the voice list under `_mutex`, and the device's
 * thread walks it under the same lock, sums the voices and limits the sum. Voices point at values
 * in `_sounds`, which is sound because a std::map leaves its values in place as others are added,
 * and nothing here erases them.
 */
#include "platform/audio/voice_mixer.h"

#include "engine/audio/synth.h"

namespace platform {

using namespace engine;

namespace {

constexpr size_t MaxVoices = 32;
// A gain takes 10 ms to go from 0 to 1.
constexpr float GlidePerSample = 1 / (0.01f * SampleRate);
constexpr float Ceiling = 0.95f;
constexpr float RecoveryPerSample = 1 / (0.3f * SampleRate);

// The lower bound keeps a voice moving through its samples. A NaN fails the comparison and becomes
// 0.1 too.
float Playable(float pitch) {
    return pitch > 0.1f ? std::min(pitch, 4.0f) : 0.1f;
}

}  // namespace

void VoiceMixer::Play(VoiceId voice, std::shared_ptr<const SoundRecipe> sound, float volume, float pitch,
                      bool loop) {
    Samples& samples = _sounds[sound];
    // A recipe not seen before gets an empty future, so `valid` tells whether synthesis has begun.
    // Recipes are told apart by pointer, not by content.
    if (!samples.valid()) samples = std::async(std::launch::async, [sound] { return Synthesize(*sound); });

    const std::scoped_lock lock(_mutex);
    if (_voices.size() >= MaxVoices) {
        // New voices go to the end, so the first one that does not loop is the oldest effect. If
        // all of them loop, none is dropped and the list grows past the limit.
        const auto oldestEffect = std::ranges::find(_voices, false, &Voice::loop);
        if (oldestEffect != _voices.end()) _voices.erase(oldestEffect);
    }
    _voices.push_back({voice, &samples, volume, Playable(pitch), loop, false, volume});
}

void VoiceMixer::Adjust(VoiceId voice, float volume, float pitch) {
    const std::scoped_lock lock(_mutex);
    const auto found = std::ranges::find(_voices, voice, &Voice::id);
    if (found == _voices.end()) return;
    found->volume = volume;
    found->pitch = Playable(pitch);
}

void VoiceMixer::Stop(VoiceId voice) {
    const std::scoped_lock lock(_mutex);
    const auto found = std::ranges::find(_voices, voice, &Voice::id);
    // Only marked here: MixVoice fades it out and then has it removed.
    if (found != _voices.end()) found->stopped = true;
}

void VoiceMixer::SetPaused(bool paused) {
    const std::scoped_lock lock(_mutex);
    _paused = paused;
}

void VoiceMixer::Mix(std::span<Vec2> output) {
    std::ranges::fill(output, Vec2(0));
    const std::scoped_lock lock(_mutex);
    if (_paused) return;
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = MixVoice(*voice, output) ? voice + 1 : _voices.erase(voice);
    }
    Limit(output);
}

bool VoiceMixer::MixVoice(Voice& voice, std::span<Vec2> output) {
    if (voice.stopped && voice.position == 0) return false;
    // Asks without waiting, since the device's thread must not stall on synthesis. Until then the
    // voice stays silent at position 0.
    if (voice.samples->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    const std::vector<Vec2>& samples = voice.samples->get();
    if (samples.empty()) return false;

    const auto length = static_cast<double>(samples.size());
    for (Vec2& frame : output) {
        if (voice.position >= length) {
            if (!voice.loop) return false;
            // Keeps the overshoot, so a loop holds its pace: with 100 samples, 100.5 goes on at
            // 0.5.
            voice.position = std::fmod(voice.position, length);
        }
        const auto index = static_cast<size_t>(voice.position);
        const auto between = static_cast<float>(voice.position - static_cast<double>(index));
        voice.gain = MoveTowards(voice.gain, voice.stopped ? 0 : voice.volume, GlidePerSample);
        // Blends neighbours, as pitch leads between samples: position 10.25 takes three quarters
        // of sample 10 and one quarter of 11.
        frame += voice.gain * LerpUnclamped(samples[index], samples[(index + 1) % samples.size()], between);
        voice.position += voice.pitch;
    }
    return !voice.stopped || voice.gain > 0;
}

void VoiceMixer::Limit(std::span<Vec2> output) {
    for (Vec2& frame : output) {
        const float level = std::max({std::abs(frame.x), std::abs(frame.y), Ceiling});
        // The gain falls at once and recovers slowly. A level of 1.9 forces it down to 0.5 or
        // less, so that frame peaks at 0.95 at most. Both channels share it, which keeps their
        // balance.
        _limiterGain = std::min(_limiterGain + RecoveryPerSample, Ceiling / level);
        frame *= _limiterGain;
    }
}

}  // namespace platform
