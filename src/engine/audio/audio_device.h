#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct SoundRecipe;

/// Names one playing of a sound. The engine hands them out, so nothing the game can read depends on
/// the device or on its absence.
using VoiceId = std::uint64_t;

/// The loudspeaker. It synthesises a recipe when it first meets it, and never on the caller's time.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void Play(VoiceId voice, std::shared_ptr<const SoundRecipe> sound, float volume, float pitch,
                      bool loop) = 0;
    /// A voice that has ended is ignored, here and in `Stop`.
    virtual void Adjust(VoiceId voice, float volume, float pitch) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// While paused, every voice keeps its place.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
