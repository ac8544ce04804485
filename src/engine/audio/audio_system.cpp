/*
 * Keeps a list of playing voices and counts down their seconds itself, so IsPlaying does not
 * depend on a device. Starting a voice records it and passes it to the device; the update in the
 * audio phase then follows the source, ages the voice and sends on what changed. Voices that run
 * out leave the list without a stop call to the device.
 */
#include "engine/audio/audio_system.h"

#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

RunLocal<AudioSystem> audio;

}  // namespace

AudioSystem& AudioSystem::Current() {
    return *audio;
}

AudioSystem::AudioSystem() : _device(Runtime::Current().GetDevices().audio) {
    Runtime::Current().OnPhase(Phase::Audio, [this] { Update(); });
}

AudioSystem::~AudioSystem() {
    while (!_voices.empty()) Stop(_voices.back().id);
}

VoiceId AudioSystem::Play(AudioSource& source) {
    return Start(
        {source.Clip().Get(), source.Group(), source.Volume(), source.Pitch(), source.Loop(), source});
}

void AudioSystem::PlayOneShot(const AudioClip& clip, AudioGroup group, float volume, float pitch) {
    const auto justStarted = [&](const Voice& voice) {
        return voice.clip == &clip && voice.startFrame == Time::Frame();
    };
    if (std::ranges::none_of(_voices, justStarted)) Start({&clip, group, volume, pitch});
}

VoiceId AudioSystem::Start(Voice voice) {
    // Counting before use makes the first id 1 and leaves 0 free to mean no voice.
    voice.id = ++_lastVoice;
    voice.startFrame = Time::Frame();
    voice.secondsLeft = voice.clip->Length();
    voice.told = {Loudness(voice), voice.pitch};
    if (_device) _device->Play(voice.id, voice.clip->Recipe(), voice.told.x, voice.pitch, voice.loop);
    return _voices.emplace_back(voice).id;
}

void AudioSystem::Stop(VoiceId voice) {
    const bool wasPlaying = std::erase_if(_voices, [&](const Voice& other) { return other.id == voice; }) > 0;
    if (wasPlaying && _device) _device->Stop(voice);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    return std::ranges::find(_voices, voice, &Voice::id) != _voices.end();
}

void AudioSystem::Update() {
    for (Voice& voice : _voices) {
        // A one-shot has no source and keeps the volume and pitch it started with.
        if (voice.source) {
            voice.volume = voice.source->Volume();
            voice.pitch = voice.source->Pitch();
        }
        // A higher pitch uses up the clip sooner: 2 seconds of sound at pitch 2 are over after 1
        // second.
        if (!voice.loop) voice.secondsLeft -= Time::UnscaledDelta() * voice.pitch;
        const Vec2 wanted{Loudness(voice), voice.pitch};
        if (_device && std::exchange(voice.told, wanted) != wanted)
            _device->Adjust(voice.id, wanted.x, wanted.y);
    }
    std::erase_if(_voices, [](const Voice& voice) { return !voice.loop && voice.secondsLeft <= 0; });
}

float AudioSystem::Loudness(const Voice& voice) {
    const float decibels = Decibels(voice.group);
    if (decibels <= AudioMixer::Silent) return 0;
    // 0 decibels multiply by 1, and -20 by 0.1.
    return Clamp01(voice.volume) * listenerVolume * std::pow(10.0f, decibels / 20);
}

}  // namespace engine
