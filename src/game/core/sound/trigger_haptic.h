#pragma once

#include "engine/audio/haptics.h"
#include "game/game.h"

namespace game {

/// A light pulse that cannot become a buzz, however often it is asked for.
class TriggerHaptic final : public Component {
public:
    static void Describe(Type<TriggerHaptic>& type) {
        type.Field("timeBetweenHaptics", &TriggerHaptic::timeBetweenHaptics);
        type.Method("Trigger", &TriggerHaptic::Trigger);
    }

    void Trigger() {
        if (Time::RealNow() - _timer <= timeBetweenHaptics) return;
        _timer = Time::RealNow();
        Haptics::Play(HapticPattern::Light);
    }

private:
    void OnCreate() override { _timer = Time::RealNow(); }

    float timeBetweenHaptics = 0.2f;

    double _timer = 0;
};

}  // namespace game
