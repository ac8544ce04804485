#pragma once

#include "engine/audio/haptics.h"
#include "game/game.h"

namespace game {

/// Pulses in the player's hand at a fixed interval while it is enabled.
class HapticLoop final : public Component {
public:
    enum class VibrationType { Light, Heavy };

    static void Describe(Type<HapticLoop>& type) {
        type.Field("hapticLoopTime", &HapticLoop::hapticLoopTime);
        type.Field("type", &HapticLoop::type);
        type.Field("timer", &HapticLoop::timer);
    }

private:
    void OnUpdate() override {
        timer += Time::Delta();
        if (timer <= hapticLoopTime) return;
        timer = 0;
        Haptics::Play(type == VibrationType::Light ? HapticPattern::Light : HapticPattern::Heavy);
    }

    float hapticLoopTime = 0.1f;
    VibrationType type = VibrationType::Light;

    float timer = 0;
};

}  // namespace game
