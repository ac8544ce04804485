#pragma once

#include "game/game.h"

namespace game {

/// A coordinate that follows a target on a damped spring, within -`Max`..`Max`.
struct BouncyDistance {
    void Initialize(float x) { PrevDistance = CurrentDistance = x; }
    /// By `Time::Delta`. Stiff springs hold only at the physics step.
    void Step();
    /// Puts a racer's x at the coordinate, and turns the racer the way that it is swerving.
    void Steer(Transform& racer, float halfWidth) const;
    void ApplyRotation(Transform& racer) const;

    float SpringConstant = 10;
    float DampingCoefficient = 5;
    float DesiredDistance = 5;
    float PrevDistance = 0;
    float Velocity = 0;
    float CurrentDistance = 0;
    float Max = 0;
};

/// Springs its object's x to a place.
class BouncingDistance final : public Component {
public:
    static void Describe(Type<BouncingDistance>& type);

    float SpringConstant = 10;
    float DampingCoefficient = 5;
    float desiredDistance = 5;

private:
    void OnCreate() override;
    void OnUpdate() override;

    BouncyDistance _bouncyDistance;
};

}  // namespace game
