#pragma once

#include "engine/graphics/cameras/camera.h"
#include "engine/motion/leaning.h"
#include "game/core/singletons/lazy_singleton.h"
#include "game/race/steering/bouncy_distance.h"

namespace game {

/// The player's steering in the drag race: a drag moves a target across the lane, and the runner follows it
/// on a spring. It sleeps until the race starts. The drag is measured in the world, so the camera must not
/// follow the runner sideways.
class CharacterDraggin final : public LazySingleton<CharacterDraggin> {
public:
    static void Describe(Type<CharacterDraggin>& type);

    float StrafeLeaning() const { return _leaningDriver->strafeSway; }
    void SetStrafeLeaning(float sway) { _leaningDriver->strafeSway = sway; }

    float movementSpeed = 1;       ///< Times the frame time, the share of a drag that counts.
    float movementLength = 5;      ///< Half the width of the lane.
    float transformDistance = 20;  ///< How far from the camera the finger is taken to be.
    float springConstant = 25;
    float damperConstant = 5;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void Wake() { SetEnabled(true); }

    std::optional<float> _dragStartPosition;  ///< The finger's x in the last frame, while it is down.
    float _maxXPosition = 0;
    float _currentDistance = 0;
    Ref<Camera> _camera;
    BouncyDistance _bouncyDistance;
    Ref<Leaning> _leaningDriver;
};

}  // namespace game
