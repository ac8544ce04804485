#pragma once

#include <future>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/math/math.h"

namespace platform {

/// Adds the playing voices into one stereo stream. Changes of volume glide, so that nothing clicks,
/// and a limiter keeps a pile of sounds from clipping. Each recipe is synthesised once, on a thread of
/// its own; a voice starts when its sound is ready.
///
/// `Mix` is for the device's thread, and everything else for the main thread.
class VoiceMixer : public engine::AudioDevice {
public:
    void Play(engine::VoiceId voice, std::shared_ptr<const engine::SoundRecipe> sound, float volume,
              float pitch, bool loop) override;
    void Adjust(engine::VoiceId voice, float volume, float pitch) override;
    void Stop(engine::VoiceId voice) override;
    void SetPaused(bool paused) override;

    void Mix(std::span<engine::Vec2> output);

private:
    using Samples = std::shared_future<std::vector<engine::Vec2>>;

    struct Voice {
        engine::VoiceId id = 0;
        const Samples* samples = nullptr;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool stopped = false;
        float gain = 1;  ///< On its way to `volume`.
        double position = 0;
    };

    /// False once the voice has ended.
    static bool MixVoice(Voice& voice, std::span<engine::Vec2> output);
    void Limit(std::span<engine::Vec2> output);

    std::map<std::shared_ptr<const engine::SoundRecipe>, Samples> _sounds;

    std::mutex _mutex;  ///< Guards what follows.
    std::vector<Voice> _voices;
    bool _paused = false;
    float _limiterGain = 1;
};

}  // namespace platform
