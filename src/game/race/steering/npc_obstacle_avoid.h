#pragma once

#include <array>

#include "engine/physics/physics.h"
#include "game/race/steering/bouncy_distance.h"
#include "game/race/track/speed_change_object.h"

namespace game {

/// A bot's steering in the drag race. It decides once about each obstacle that it comes to: to miss it, while
/// it has misses left, or to swerve round it. It is enabled when the race starts.
class NPCObstacleAvoid final : public Component, public TriggerListener {
public:
    static void Describe(Type<NPCObstacleAvoid>& type);

    /// Makes the line that it stands on its own.
    void UpdateInitialDistance();

    Ref<RigidBody> sensor;
    float springConstant = 200;
    float damperConstant = 35;
    float characterRadius = 0.45f;
    std::string boosterTag{tags::Obstacle};
    float movementLength = 5;  ///< Half the width of the lane.
    int MissCount = 3;
    int MissPercent = 50;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { _bouncyDistance.Steer(GetTransform(), movementLength); }
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    void Wake() { SetEnabled(true); }
    /// One that it is passing, or else the nearest ahead.
    Ref<Collider> SenseObstacle();
    void DetectedObstacle(Collider& obstacle);
    /// A line past the obstacle on that side (-1 or 1), else on the other, else on the wider.
    float Avoid(const Collider& obstacle, float side) const;
    float AvoidLeft(const Collider& obstacle) const { return Avoid(obstacle, -1); }
    float AvoidRight(const Collider& obstacle) const { return Avoid(obstacle, 1); }

    BouncyDistance _bouncyDistance;
    Ref<Collider> _currentObstacle;
    std::array<CastHit, 50> _hits;
    LayerMask _layerMask;
};

}  // namespace game
