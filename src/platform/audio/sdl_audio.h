#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/audio/voice_mixer.h"

namespace platform {

/// The machine's sound output, fed from the mixer on SDL's thread. Finding and opening the device can
/// take a tenth of a second or more, so it happens on a thread of its own while the game starts; until
/// then, and where there is no device, the game plays in silence.
class SdlAudio final : public VoiceMixer {
public:
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;

    /// Once there is known to be no device, nothing more is made to be heard.
    void Play(engine::VoiceId voice, std::shared_ptr<const engine::SoundRecipe> sound, float volume,
              float pitch, bool loop) override;

private:
    SdlAudio() = default;

    void OpenDevice();

    std::thread _opening;
    bool _initialized = false;  // These two are the opening thread's until it is joined.
    std::uint32_t _device = 0;
    std::atomic<bool> _missing = false;
};

}  // namespace platform
