/*
 * Turns input, or a direction set by code, into a velocity that the `CharacterMovement` beside it
 * carries out. Between physics steps wishes are only recorded: `HandleInput` stores a direction
 * and `Jump` raises a flag. The step then uses them in a fixed order: take-off, velocity for the
 * current mode, rotation, move. Outside the custom mode, whether that move ended on the ground
 * decides the mode for the next step. The velocity lives in the movement component, so each step
 * starts from what the last move left of it.
 */
#include "engine/motion/moving_character.h"

#include "engine/runtime/time.h"

namespace engine {
namespace {

// Shortens but never lengthens: (3, 0, 4) with a length of 1 gives (0.6, 0, 0.8), while (0.5, 0,
// 0) stays as it is.
Vec3 NoLongerThan(Vec3 vector, float length) {
    return MoveTowards(Vec3(0), vector, length);
}

// Degrees about the up axis, counted from +z towards +x, so (1, 0, 0) gives 90. The height plays
// no part.
float HeadingOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RadiansToDegrees;
}

}  // namespace

void MovingCharacter::Describe(Type<MovingCharacter>& type) {
    type.Field("inputActions", &MovingCharacter::inputActions);
    type.Field("camera", &MovingCharacter::camera);
    type.Field("rotationMode", &MovingCharacter::rotationMode);
    type.Field("rotationRate", &MovingCharacter::rotationRate);
    type.Field("maxWalkSpeed", &MovingCharacter::maxWalkSpeed);
    type.Field("maxAcceleration", &MovingCharacter::maxAcceleration);
    type.Field("sprintSpeedModifier", &MovingCharacter::sprintSpeedModifier);
    type.Field("crouchSpeedModifier", &MovingCharacter::crouchSpeedModifier);
    type.Field("useRootMotion", &MovingCharacter::useRootMotion);
    type.Field("gravity", &MovingCharacter::gravity);
    type.Field("gravityScale", &MovingCharacter::gravityScale);
    type.Field("airControl", &MovingCharacter::airControl);
    type.Field("brakingDecelerationFalling", &MovingCharacter::brakingDecelerationFalling);
    type.Field("canEverJump", &MovingCharacter::canEverJump);
    type.Field("jumpWhileCrouching", &MovingCharacter::jumpWhileCrouching);
    type.Field("jumpMaxCount", &MovingCharacter::jumpMaxCount);
    type.Field("jumpImpulse", &MovingCharacter::jumpImpulse);
    type.Field("jumpMaxHoldTime", &MovingCharacter::jumpMaxHoldTime);
}

void MovingCharacter::OnCreate() {
    _movement = GetComponent<CharacterMovement>();
    // The other methods use `_movement` without checking it, so there has to be one from here on.
    if (!_movement) _movement = GetObject().AddComponent<CharacterMovement>();
    _rootMotion = GetComponentInChildren<RootMotionController>();
}

void MovingCharacter::InitPlayerInput() {
    _movementAction = inputActions ? inputActions->FindAction("Movement") : nullptr;
    if (_movementAction) _movementAction->Enable();
}

void MovingCharacter::DeinitPlayerInput() {
    // The pointer is cleared as well, so a second call does nothing and `GetMovementInput` reads
    // zero from then on.
    if (_movementAction) std::exchange(_movementAction, nullptr)->Disable();
}

Vec2 MovingCharacter::GetMovementInput() const {
    return _movementAction ? _movementAction->ReadValue() : Vec2(0);
}

void MovingCharacter::HandleInput() {
    if (!inputActions) return;
    const Vec2 input = GetMovementInput();
    SetMovementDirection(RelativeToCamera({input.x, 0, input.y}));
}

Vec3 MovingCharacter::RelativeToCamera(Vec3 direction) const {
    // Only the camera's heading is applied, so a camera that looks down does not steer the
    // character into the floor.
    return camera ? AngleAxis(HeadingOf(camera->Forward()), axis::Up) * direction : direction;
}

float MovingCharacter::MaxSpeed() const {
    // Crouching wins when both are set: 6 becomes 3, not 9.6.
    return maxWalkSpeed * (_crouching ? crouchSpeedModifier : _sprinting ? sprintSpeedModifier : 1);
}

Vec3 MovingCharacter::DesiredVelocity() const {
    // The clips' velocity replaces the direction and the top speed altogether.
    if (useRootMotion && _rootMotion) return _rootMotion->ConsumeRootMotionVelocity();
    return NoLongerThan(_movementDirection, 1) * MaxSpeed();
}

void MovingCharacter::SetMovementMode(MovementMode mode, int customMode) {
    if (mode == _mode && customMode == _customMode) return;
    const MovementMode previousMode = std::exchange(_mode, mode);
    const int previousCustomMode = std::exchange(_customMode, customMode);
    // Landing comes through here as a change from falling to walking, which gives the jumps back.
    if (mode == MovementMode::Walking) _jumpCount = 0;
    // Called last, so the hook already sees the new mode and may set another.
    OnMovementModeChanged(previousMode, previousCustomMode);
}

void MovingCharacter::Jump() {
    if (!IsRising()) _jumpWanted = true;
}

void MovingCharacter::StopJumping() {
    // This also drops a request that no physics step has taken up yet.
    _jumpWanted = false;
    _jumping = false;
}

bool MovingCharacter::CanJump() const {
    if (!canEverJump || (_crouching && !jumpWhileCrouching)) return false;
    // The first jump needs the ground, later ones do not. With a `jumpMaxCount` of 2, a character
    // that jumped may jump again in the air, but one that walked off a ledge, its count still 0,
    // may not.
    return _jumpCount < jumpMaxCount && (_jumpCount > 0 || IsGrounded());
}

void MovingCharacter::OnFixedUpdate() {
    CharacterMovement& movement = *_movement;
    // The request is used up even when `CanJump` refuses it, so a press in the air is not saved
    // for the landing.
    if (std::exchange(_jumpWanted, false) && CanJump()) TakeOff();

    switch (_mode) {
        case MovementMode::None: return;
        case MovementMode::Walking:
            movement.velocity =
                MoveTowards(movement.velocity, DesiredVelocity(), maxAcceleration * Time::Delta());
            break;
        case MovementMode::Falling: Fall(); break;
        case MovementMode::Custom: CustomMovementMode(DesiredVelocity()); break;
    }
    UpdateRotation();
    movement.Move(Time::Delta());

    // The custom mode outlasts any move; it takes a take-off or a call to `SetMovementMode` to end
    // it.
    if (_mode != MovementMode::Custom)
        SetMovementMode(IsGrounded() ? MovementMode::Walking : MovementMode::Falling);
    for (const CollisionResult& result : movement.Collisions()) OnCollided(result);
}

void MovingCharacter::TakeOff() {
    _movement->LeaveGround();
    // A fall is overridden and a faster rise is kept: with an impulse of 5, -3 becomes 5 and 7
    // stays 7.
    _movement->velocity.y = std::max(_movement->velocity.y, jumpImpulse);
    _jumping = true;
    _jumpTime = 0;
    ++_jumpCount;
    SetMovementMode(MovementMode::Falling);
}

void MovingCharacter::Fall() {
    const float seconds = Time::Delta();
    Vec3& velocity = _movement->velocity;

    // Steering and braking work on the level part alone, so they never change the speed of the
    // fall.
    Vec3 level{velocity.x, 0, velocity.z};
    // Steering cannot take it beyond its top speed, but a launch can.
    const float limit = std::max(MaxSpeed(), glm::length(level) - brakingDecelerationFalling * seconds);
    if (_movementDirection == Vec3(0))
        level = MoveTowards(level, Vec3(0), brakingDecelerationFalling * seconds);
    level += NoLongerThan(_movementDirection, 1) * (maxAcceleration * airControl * seconds);
    // Launched at 10 with a top speed of 6, braking of 5 and a step of 0.02 seconds, it may keep
    // 9.9. Without braking it may keep all 10.
    velocity = NoLongerThan(level, limit) + axis::Up * velocity.y;

    // Gravity sets in gradually while a jump is held.
    const float weight = IsRising() ? _jumpTime / jumpMaxHoldTime : 1;
    // After 0.07 of 0.35 seconds the weight is 0.2, and in the first step of a jump it is 0. With
    // a hold time of 0 `IsRising` is false, so nothing is divided by it.
    velocity += gravity * (gravityScale * weight * seconds);
    _jumpTime += seconds;
}

void MovingCharacter::UpdateRotation() {
    // Without a level direction the heading would come out as 0 and turn an idle character towards
    // +z.
    if (rotationMode == RotationMode::None || (_movementDirection.x == 0 && _movementDirection.z == 0))
        return;

    const float heading = HeadingOf(GetTransform().Forward());
    const float turn = DeltaAngle(heading, HeadingOf(_movementDirection));
    // At 540 degrees a second, a step of 0.02 seconds turns it by 10.8 degrees at most.
    if (turn != 0)
        GetTransform().SetRotation(
            AngleAxis(heading + MoveTowards(0, turn, rotationRate * Time::Delta()), axis::Up));
}

}  // namespace engine
