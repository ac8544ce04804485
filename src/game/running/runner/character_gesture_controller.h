#pragma once

#include "game/game.h"

namespace game {

/// Has the main runner make a gesture now and then, but never during a boost.
class CharacterGestureController final : public Component {
public:
    struct GestureData {
        static void Describe(Type<GestureData>& type) {
            type.Field("GestureIndex", &GestureData::GestureIndex).Main();
        }

        float GestureIndex = 0;
    };

    /// The animator's trigger, and the parameter that says which gesture it is.
    static constexpr std::string_view GestureId = "GESTURE";
    static constexpr std::string_view GestureIndexId = "GESTUREINDEX";

    static void Describe(Type<CharacterGestureController>& type);

    /// Draws the time until the next gesture.
    void UpdateIntervalTime() { _currentIntervalTime = Random().Range(minTime, maxTime); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnBoostActivated() { _boostActivated = true; }
    void OnBoostDeactivated() { _boostActivated = false; }

    std::vector<GestureData> gestures;
    float minTime = 8;
    float maxTime = 20;

    bool _boostActivated = false;
    float _currentIntervalTime = 0;
};

}  // namespace game
