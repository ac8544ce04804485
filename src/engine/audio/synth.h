#pragma once

#include <vector>

#include "engine/audio/score.h"
#include "engine/math/math.h"

namespace engine {

template <class T>
class Type;

inline constexpr int SampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One instrument and what it plays. Times are in seconds; docs/sound.md explains each field.
struct SynthVoice {
    static void Describe(Type<SynthVoice>& type);

    Score notes;
    Wave wave = Wave::Sine;
    float volume = 1;
    float pan = 0;
    float transpose = 0;

    float attack = 0.002f;
    float decay = 0;
    float sustain = 0;
    float release = 0.03f;

    Vec2 slide{0};    ///< Semitones off the note at its start, and the time to come home.
    Vec2 vibrato{0};  ///< Semitones, and cycles a second.
    Vec3 ring{0};     ///< Frequency modulation: ratio to the note, depth, and the time to die away.
    Vec2 lowpass{0};  ///< Hertz at the start and the end of a note.
    float highpass = 0;
    Vec2 echo{0};  ///< Steps, and the share that comes back.
};

/// A sound effect or a piece of music, as the synthesiser makes it.
struct SoundRecipe {
    std::vector<SynthVoice> voices;
    float step = 0.1f;  ///< Seconds for each step of the voices' notes.
    float peak = 0.5f;  ///< The loudest sample, of a full scale of 1.
    /// Shorter voices repeat to the length of the longest, and what rings past the end is heard at the start.
    bool loop = false;

    float Seconds() const;
};

/// Left and right at `SampleRate`. It reads nothing but the recipe, so any thread may call it.
std::vector<Vec2> Synthesize(const SoundRecipe& recipe);

}  // namespace engine
