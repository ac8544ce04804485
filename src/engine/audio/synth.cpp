/*
 * Renders a recipe to stereo by adding the notes of each voice into one mix and then scaling the
 * mix to the wanted peak. A note is rendered alone, from oscillator through filters to envelope,
 * with filters and noise that start afresh, so equal notes of a voice give equal samples and are
 * reused. What runs past the end of the mix wraps to its start, which joins up a loop; otherwise
 * the length already has room for releases and echoes.
 */
#include "engine/audio/synth.h"

#include <map>
#include <random>

#include "engine/types/describe.h"

namespace engine {
namespace {

constexpr float Tau = 2 * Pi;
constexpr float SampleTime = 1.0f / SampleRate;
constexpr int EchoRepeats = 3;

size_t Samples(double seconds) {
    return static_cast<size_t>(std::max(RoundToInt(seconds * SampleRate), 0));
}

/// Falls from 1 to about a fiftieth in `seconds`; stays at 1 for 0.
float Fade(float time, float seconds) {
    return seconds > 0 ? std::exp(-4 * time / seconds) : 1;
}

/// Rounds off a jump at phase 0, which would otherwise whistle on high notes.
float SoftenJump(float phase, float advance) {
    // The advance is the share of a cycle that one sample covers, so just the samples next to the
    // jump are touched. The correction nears 1 right before the jump, is -1 right after it, and
    // fades to 0 one sample away on either side.
    if (phase < advance) return -(1 - phase / advance) * (1 - phase / advance);
    if (phase > 1 - advance) return (1 + (phase - 1) / advance) * (1 + (phase - 1) / advance);
    return 0;
}

float Oscillate(Wave wave, float phase, float advance, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(Tau * phase);
        // The quarter cycle makes the triangle start at 0 and reach 1 at phase 0.25, as the sine
        // does.
        case Wave::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
        case Wave::Saw: return 2 * phase - 1 - SoftenJump(phase, advance);
        case Wave::Square:
            // The square jumps up at phase 0 and down at phase 0.5, so the second correction is
            // moved by half a cycle and has the opposite sign.
            return (phase < 0.5f ? 1.0f : -1.0f) + SoftenJump(phase, advance) -
                   SoftenJump(glm::fract(phase + 0.5f), advance);
        case Wave::Noise: return 2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1;
    }
    return 0;
}

/// A two-pole filter that stays stable while its cutoff moves.
class Filter {
public:
    float Low(float input, float hertz) {
        // The tangent is worked out again just when the cutoff changes. It would shoot up without
        // bound towards half the sample rate, so the cutoff stops at 0.45 of it, which is 19845
        // hertz.
        if (hertz != _hertz) _gain = std::tan(Pi * Clamp(hertz * SampleTime, 0.0f, 0.45f));
        _hertz = hertz;
        _band = (_first + _gain * (input - _second)) / (1 + _gain * (_gain + Damping));
        const float low = _second + _gain * _band;
        _first = 2 * _band - _first;
        _second = 2 * low - _second;
        return low;
    }
    float High(float input, float hertz) {
        // Low has to run first, because it also sets the band that is taken off below.
        const float low = Low(input, hertz);
        return input - Damping * _band - low;
    }

private:
    static constexpr float Damping = 1.1f;
    float _hertz = 0, _gain = 0, _band = 0, _first = 0, _second = 0;
};

// Multiplies a straight rise over the attack, a fall from 1 towards the sustain level that begins
// once the attack is over, and a release after the held time. The release is squared, so halfway
// through it a quarter is left. With a decay of 0 the fall never happens, and the sustain level
// has no effect.
float Envelope(const SynthVoice& voice, float time, float held) {
    const float rise = voice.attack > 0 ? Clamp01(time / voice.attack) : 1;
    const float body = Lerp(voice.sustain, 1.0f, Fade(std::max(time - voice.attack, 0.0f), voice.decay));
    const float left = time > held ? 1 - InverseLerp(held, held + voice.release, time) : 1;
    return rise * body * left * left;
}

std::vector<float> PlayNote(const SynthVoice& voice, float hertz, float held) {
    std::vector<float> samples(Samples(held + voice.release));
    std::minstd_rand noise;
    Filter lowpass;
    Filter highpass;
    float phase = 0;
    float ringPhase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * SampleTime;
        float semitones = voice.transpose;
        if (voice.slide.x != 0) semitones += voice.slide.x * Fade(time, voice.slide.y);
        if (voice.vibrato.x != 0) semitones += voice.vibrato.x * std::sin(Tau * voice.vibrato.y * time);
        // Cycles for each sample: 441 hertz advance by 0.01. Half a cycle is the most that the
        // sample rate can carry.
        const float advance = std::min(hertz * std::exp2(semitones / 12) * SampleTime, 0.5f);

        float bend = 0;
        if (voice.ring.y != 0) {
            // The depth is in radians, and dividing by Tau turns it into cycles like the phase.
            // The bend is not added to the running phase, so the note does not drift off its
            // pitch.
            bend = voice.ring.y / Tau * Fade(time, voice.ring.z) * std::sin(Tau * ringPhase);
            ringPhase = glm::fract(ringPhase + advance * voice.ring.x);
        }
        float sample = Oscillate(voice.wave, glm::fract(phase + bend), advance, noise);
        phase = glm::fract(phase + advance);

        if (voice.lowpass.x > 0) {
            // The cutoff gets from its first value to its second just as the held time ends.
            sample = lowpass.Low(sample, Lerp(voice.lowpass.x, voice.lowpass.y, time / held));
        }
        if (voice.highpass > 0) sample = highpass.High(sample, voice.highpass);
        samples[i] = sample * Envelope(voice, time, held);
    }
    return samples;
}

/// What passes the end of the mix comes in at its start.
void Add(const std::vector<float>& note, size_t at, Vec2 gain, std::vector<Vec2>& mix) {
    // An echo may start beyond the end of a loop. The remainder needs a mix that is not empty,
    // which Synthesize makes sure of.
    at %= mix.size();
    for (const float sample : note) {
        mix[at] += gain * sample;
        if (++at == mix.size()) at = 0;
    }
}

Vec2 Panned(float pan) {
    // Pans of -1, 0 and 1 become 0, 45 and 90 degrees. The centre gives about 0.71 on both sides,
    // and the squares add up to 1 at each pan, which keeps the power even.
    const float angle = (Clamp(pan, -1.0f, 1.0f) + 1) * Pi / 4;
    return {std::cos(angle), std::sin(angle)};
}

int Echoes(const SynthVoice& voice) {
    return voice.echo.y > 0 ? EchoRepeats : 0;
}

void PlayVoice(const SoundRecipe& recipe, const SynthVoice& voice, std::vector<Vec2>& mix) {
    // Without steps the loop below would never move on.
    if (voice.notes.steps == 0) return;
    // A looping recipe has no tail in its length, so this comes out as the steps of the longest
    // voice. Next to one of 16 steps, a voice of 8 is played from steps 0 and 8.
    const int loopSteps = recipe.loop ? RoundToInt(recipe.Seconds() / recipe.step) : voice.notes.steps;
    std::map<std::pair<float, int>, std::vector<float>> played;  // Music repeats itself.
    for (int first = 0; first < loopSteps; first += voice.notes.steps) {
        for (const Score::Note& note : voice.notes.notes) {
            // Parse writes notes in the order of their steps, so the rest of this round lies past
            // the end too.
            if (first + note.step >= loopSteps) break;
            // Loudness is left out of the key because it is applied while mixing, so soft and full
            // notes share samples. A new key starts out empty, which is the sign to render it.
            std::vector<float>& samples = played[{note.hertz, note.length}];
            if (samples.empty()) samples = PlayNote(voice, note.hertz, note.length * recipe.step);

            float gain = voice.volume * note.loudness;
            for (int echo = 0; echo <= Echoes(voice); ++echo, gain *= voice.echo.y) {
                const double step = first + note.step + echo * static_cast<double>(voice.echo.x);
                // The note keeps its own pan, and its echoes go left, right, left. A share of 0.5
                // makes them 0.5, 0.25 and 0.125 as loud.
                const float pan = echo == 0 ? voice.pan : echo % 2 ? -0.6f : 0.6f;
                Add(samples, Samples(step * recipe.step), gain * Panned(pan), mix);
            }
        }
    }
}

}  // namespace

void SynthVoice::Describe(Type<SynthVoice>& type) {
    type.Field("notes", &SynthVoice::notes).Required();
    type.Field("wave", &SynthVoice::wave);
    type.Field("volume", &SynthVoice::volume);
    type.Field("pan", &SynthVoice::pan);
    type.Field("transpose", &SynthVoice::transpose);
    type.Field("attack", &SynthVoice::attack);
    type.Field("decay", &SynthVoice::decay);
    type.Field("sustain", &SynthVoice::sustain);
    type.Field("release", &SynthVoice::release);
    type.Field("slide", &SynthVoice::slide);
    type.Field("vibrato", &SynthVoice::vibrato);
    type.Field("ring", &SynthVoice::ring);
    type.Field("lowpass", &SynthVoice::lowpass);
    type.Field("highpass", &SynthVoice::highpass);
    type.Field("echo", &SynthVoice::echo);
}

float SoundRecipe::Seconds() const {
    float seconds = 0;
    for (const SynthVoice& voice : voices) {
        // 8 steps of 0.1 seconds, a release of 0.2 and echoes 2 steps apart make 0.8 + 0.2 + 3 * 2
        // * 0.1 = 1.6 seconds.
        const float tail = loop ? 0 : voice.release + Echoes(voice) * voice.echo.x * step;
        seconds = std::max(seconds, voice.notes.steps * step + tail);
    }
    return seconds;
}

std::vector<Vec2> Synthesize(const SoundRecipe& recipe) {
    std::vector<Vec2> mix(Samples(recipe.Seconds()), Vec2(0));
    if (mix.empty() || recipe.step <= 0) return mix;
    for (const SynthVoice& voice : recipe.voices) PlayVoice(recipe, voice, mix);

    float loudest = 0;
    for (const Vec2& sample : mix) loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
    // A silent mix has nothing to scale by. One factor for both sides keeps the panning, and it
    // makes the volumes of voices count just against each other.
    if (loudest > 0) {
        for (Vec2& sample : mix) sample *= recipe.peak / loudest;
    }
    return mix;
}

}  // namespace engine
