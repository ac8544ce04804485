#pragma once

#include <memory>

#include "engine/device/haptics_device.h"

namespace platform {

/// The first device on the machine that can rumble.
class SdlHaptics final : public engine::HapticsDevice {
public:
    /// Empty where there is none.
    static std::unique_ptr<SdlHaptics> Open();
    ~SdlHaptics() override;

    void Rumble(float strength, float seconds) override;

private:
    struct Motor;

    SdlHaptics();

    std::unique_ptr<Motor> _motor;
};

}  // namespace platform
