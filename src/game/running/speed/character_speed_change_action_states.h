#pragma once

#include "engine/script/action_list.h"
#include "game/running/speed/speed_change_states_base.h"

namespace game {

/// A band of the runner's gait.
class ActionThresholdState final : public ThresholdStateBase {
public:
    static void Describe(Type<ActionThresholdState>& type);

    // Only moved, like its actions.
    ActionThresholdState() = default;
    ActionThresholdState(ActionThresholdState&&) = default;
    ActionThresholdState& operator=(ActionThresholdState&&) = default;

    void EnterState(SceneObject& selector) const override { onNewStateEnter.Start(selector); }

    float AnimationIndex = 0;
    float AnimationSpeed = 1;
    ActionList onNewStateEnter;
};

/// Picks the main runner's gait and its tempo by its speed. It does not run the bands' actions.
class CharacterSpeedChangeActionStates final : public SpeedChangeStatesBase<ActionThresholdState> {
private:
    void OnUpdate() override;
    void TryChangeThreshold(const ActionThresholdState* band) override;

    float _currentAnimationIndex = 0;
    float _currentSpeed = 1;
};

}  // namespace game
