#pragma once

#include "engine/graphics/surfaces/mesh_renderer.h"
#include "game/running/speed/speed_change_states_base.h"

namespace game {

/// A band of the treadmill's belt. All treadmills share one belt speed.
class ThresholdState final : public ThresholdStateBase {
public:
    static void Describe(Type<ThresholdState>& type);

    static float Speed();
    static void ResetSpeed();
    /// Runs the belt down over a second.
    static void Stop();

    void EnterState(SceneObject& selector) const override;

    float treadmillSpeed = 0;
};

/// Scrolls a belt's texture at the speed of the player's band.
class TreadmillSpeed final : public SpeedChangeStatesBase<ThresholdState> {
public:
    static void Describe(Type<TreadmillSpeed>& type);

    void Stop() { ThresholdState::Stop(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<MeshRenderer> meshRenderer;
    int materialIndex = 0;  ///< A renderer has one material, so only 0 is right.
    Vec2 offsetDirection{0, 1};
};

}  // namespace game
