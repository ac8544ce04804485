#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/voice_mixer.h"

namespace platform {

/// The machine's sound output, fed from the mixer on SDL's thread.
class SdlAudio final : public VoiceMixer {
public:
    /// Empty where there is no device; the game then plays in silence.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;

private:
    SdlAudio() = default;

    std::uint32_t _device = 0;
};

}  // namespace platform
