#pragma once

#include "engine/input/input_action.h"
#include "game/core/variables/variables.h"

namespace game {

class UpgradeData;

/// The boost. A bar fills, with time or with taps; once it is full and fired, it runs down while the
/// player's speed is multiplied by the worn leg's factor.
class BoostController final : public Component {
public:
    /// In `None` a full bar waits to be fired.
    enum class State { FillingUp, Boosting, None };

    static void Describe(Type<BoostController>& type);

    void ActivateBoost();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void FillUp();
    void RunDown();
    void OnBoostActivated();
    /// Counts from the next boost on.
    void OnBoostMultiplierSet(float factor);

    float boostTime = 5;
    float boostFillUpTime = 10;
    bool fillAutomatically = false;
    InputAction inputActions;
    FloatReference incrementPerTap = 30;  ///< In frames' worth of filling.
    State onFillGotoState = State::Boosting;
    float _boostMultiplier = 1;  ///< Until a leg has brought its own.

    Ref<UpgradeData> _boostDurationUpgrade;
    float _elapsedTime = 0;
    State _state = State::FillingUp;
    bool _buttonDown = false;  ///< A tap has come since filling last took one; one counts in each frame.
};

}  // namespace game
