/*
 * Integrates a damped spring and applies it to a transform. Step moves the coordinate towards its
 * target, and Steer writes it to a racer's x and derives a yaw from the spring's velocity. The
 * component at the end drives the same spring from its own fields, without the yaw.
 */
#include "game/race/steering/bouncy_distance.h"

namespace game {
namespace {

/// The forward speed against which a swerve becomes an angle.
constexpr float NominalSpeed = 20;
constexpr float MaxYaw = 45;

void SetX(Transform& transform, float x) {
    const Vec3 position = transform.Position();
    transform.SetPosition({x, position.y, position.z});
}

}  // namespace

void BouncyDistance::Step() {
    const float seconds = Time::Delta();
    // At rest 2 short of the target, with a spring of 10, this is 20; a step of 0.02 s then moves
    // 0.004 and leaves a velocity of 0.4.
    const float acceleration =
        -DampingCoefficient * Velocity - SpringConstant * (PrevDistance - DesiredDistance);
    // This needs the velocity from before the step, so it comes ahead of the update below. Max
    // starts at 0, which pins the coordinate to 0 until the owner sets it.
    CurrentDistance =
        Clamp(CurrentDistance + Velocity * seconds + 0.5f * acceleration * seconds * seconds, -Max, Max);
    Velocity += acceleration * seconds;
    PrevDistance = CurrentDistance;
}

void BouncyDistance::Steer(Transform& racer, float halfWidth) const {
    SetX(racer, Clamp(CurrentDistance, -halfWidth, halfWidth));
    ApplyRotation(racer);
}

void BouncyDistance::ApplyRotation(Transform& racer) const {
    const Vec3 way = racer.Right() * Velocity + axis::Forward * NominalSpeed;
    // The angle is measured from the z axis: facing straight ahead, a sideways velocity of 10
    // against 20 forward gives about 27 degrees.
    const float yaw = Clamp(std::atan2(way.x, way.z) * RadiansToDegrees, -MaxYaw, MaxYaw);
    racer.SetRotation(AngleAxis(yaw, axis::Up));
}

void BouncingDistance::Describe(Type<BouncingDistance>& type) {
    type.Field("SpringConstant", &BouncingDistance::SpringConstant);
    type.Field("DampingCoefficient", &BouncingDistance::DampingCoefficient);
    type.Field("desiredDistance", &BouncingDistance::desiredDistance);
}

void BouncingDistance::OnCreate() {
    _bouncyDistance.Initialize(GetTransform().Position().x);
    _bouncyDistance.Max = std::numeric_limits<float>::max();
}

void BouncingDistance::OnUpdate() {
    // Copied every frame, so changes to the fields take effect while it runs.
    _bouncyDistance.SpringConstant = SpringConstant;
    _bouncyDistance.DampingCoefficient = DampingCoefficient;
    _bouncyDistance.DesiredDistance = desiredDistance;
    _bouncyDistance.Step();
    SetX(GetTransform(), _bouncyDistance.CurrentDistance);
}

}  // namespace game
