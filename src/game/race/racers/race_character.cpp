/*
 * Moves a racer through the race with jumps, adding steering, jump pads, sprints and wall climbing
 * to MovingCharacter. Input becomes a movement direction, triggers start jumps and sprints, and a
 * head-on collision with a climbable wall starts a climb. The climb is a custom movement mode with
 * its own small state machine, and it ends by release or when the animator reports that it is
 * over. The wall in _activeLadder ties these steps together: the collision sets it, the climb
 * reads it and OnClimbingEnded clears it.
 */
#include "game/race/racers/race_character.h"

#include "engine/tween/tweens.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/race/racers/character_direction_follow.h"
#include "game/race/racers/race_character_animator.h"
#include "game/race/track/climbable.h"
#include "game/race/track/speed_change_object.h"

namespace game {
namespace {

constexpr std::string_view JumpTag = "Jump";
constexpr std::string_view Jump1Tag = "Jump1";
constexpr std::string_view Jump2Tag = "Jump2";

// In the air, sideways steering is halved and the forward part drops to a tenth.
constexpr Vec3 SteeringInTheAir{0.5f, 0, 0.1f};
constexpr float SecondsToStop = 1;

constexpr int ClimbingMode = 1;
/// A wall whose normal points back at the racer by more than this is in its way.
constexpr float HeadOn = -0.3f;
/// With its feet this far below the top of a wall, its hands are there.
constexpr float Reach = 2.5f;
/// How far below the top the climb-over animation starts.
constexpr float PullUpHeight = 2.7f;
constexpr float OnTheLadder = 0.05f;

RunLocal<Ref<RaceCharacter>> lastCreated;

}  // namespace

void RaceCharacter::Describe(Type<RaceCharacter>& type) {
    type.Base<MovingCharacter>();
    type.Field("climbingSpeed", &RaceCharacter::climbingSpeed);
    type.Field("grabbingTime", &RaceCharacter::grabbingTime);
    type.Field("jump1Impulse", &RaceCharacter::jump1Impulse);
    type.Field("jump2Impulse", &RaceCharacter::jump2Impulse);
    type.Field("jumpSpeed", &RaceCharacter::jumpSpeed);
    type.Field("maxMovement", &RaceCharacter::maxMovement);
    type.Field("maxXInput", &RaceCharacter::maxXInput);
    type.Field("targetDirection", &RaceCharacter::targetDirection);
    type.Field("characterDirectionFollow", &RaceCharacter::characterDirectionFollow);
    type.Field("ladderMask", &RaceCharacter::ladderMask);
    type.Field("OnAlternateJump1", &RaceCharacter::OnAlternateJump1);
    type.Field("OnAlternateJump2", &RaceCharacter::OnAlternateJump2);
    type.Field("RaceCharacterAnimator", &RaceCharacter::RaceCharacterAnimator);
    type.Field("onClimbEnded", &RaceCharacter::onClimbEnded);
    type.Field("onClimbStart", &RaceCharacter::onClimbStart);
    type.Method("Climb", &RaceCharacter::Climb);
    type.Method("StopClimbing", &RaceCharacter::StopClimbing);
    type.Property("IsClimbing", &RaceCharacter::IsClimbing);
}

// Each racer stores itself in OnCreate, so this is the one created last.
Ref<RaceCharacter> RaceCharacter::Instance() {
    return *lastCreated;
}

void RaceCharacter::OnCreate() {
    InitPlayerInput();
    *lastCreated = this;
    MovingCharacter::OnCreate();
}

void RaceCharacter::OnStart() {
    // The object's id keeps racers from sharing one key for their delayed sprint ends.
    _sprintKey = "sprintSpeedModifier -" + std::to_string(GetObject().Id().index);
    // An animator set by a designer takes precedence. One must exist here or among the children,
    // as the next line uses it unchecked.
    if (!RaceCharacterAnimator) RaceCharacterAnimator = GetComponentInChildren<game::RaceCharacterAnimator>();
    RaceCharacterAnimator->onClimbingEnded.AddListener({this, &RaceCharacter::OnClimbingEnded});
}

void RaceCharacter::InitPlayerInput() {
    MovingCharacter::InitPlayerInput();
    interactInputAction = inputActions ? inputActions->FindAction("Interact") : nullptr;
    if (interactInputAction) interactInputAction->Enable();
}

void RaceCharacter::DeinitPlayerInput() {
    MovingCharacter::DeinitPlayerInput();
    // The pointer is cleared as the action is disabled, so a second call skips it.
    if (interactInputAction) std::exchange(interactInputAction, nullptr)->Disable();
}

Vec2 RaceCharacter::Steering(float sideways, float limit) const {
    // With maxMovement 100, a frame of 0.02 seconds and a limit of 0.5, an input of 2 is cut to
    // 0.5 and gives 1. The forward part is a constant 1, so a racer runs on without any input.
    return {maxMovement * (Time::Delta() * Clamp(sideways, -limit, limit)), 1};
}

Vec2 RaceCharacter::GetMovementInput() const {
    return Steering(MovingCharacter::GetMovementInput().x, maxXInput);
}

Vec3 RaceCharacter::WantedDirection() const {
    // Stopping removes just the sideways part; the forward part stays and fades with maxWalkSpeed.
    const float sideways = _stopping ? 0 : GetMovementInput().x;
    return Vec3(sideways, 0, 1) * (IsFalling() ? SteeringInTheAir : Vec3(1));
}

void RaceCharacter::HandleInput() {
    // NPCRaceCharacter overrides this method, so bots need no input asset.
    if (!inputActions) return;
    if (interactInputAction && interactInputAction->Started()) OnInteract();

    const Vec3 wanted = WantedDirection();
    // Without targetDirection the camera decides which way is ahead. With it,
    // characterDirectionFollow does, and has to be assigned.
    if (!targetDirection) return SetMovementDirection(RelativeToCamera(wanted));
    SetMovementDirection((axis::Right + characterDirectionFollow->Right()) * wanted.x +
                         characterDirectionFollow->Forward * wanted.z);
}

void RaceCharacter::OnFixedUpdate() {
    MovingCharacter::OnFixedUpdate();
    // Running off an edge counts as a jump: grounded in the last step but not in this one.
    // Climbing leaves the ground too, so it is excluded. _wasGrounded has to be updated last, or
    // the change would never be seen.
    if (_wasGrounded && !IsGrounded() && !IsClimbing()) Jump();
    if (IsJumping() && IsGrounded()) StopJumping();
    _wasGrounded = IsGrounded();
}

void RaceCharacter::UpdateRotation() {
    // The rotation set in Climb has to hold until the climb ends.
    if (!IsClimbing()) MovingCharacter::UpdateRotation();
}

bool RaceCharacter::CanJump() const {
    // Does not ask for ground contact, as OnFixedUpdate starts a jump when the racer has already
    // left the ground.
    return canEverJump && (jumpWhileCrouching || !IsCrouching()) && JumpCount() < jumpMaxCount;
}

void RaceCharacter::OnTriggerEnter(Collider& other) {
    const SceneObject& object = other.GetObject();
    if (object.HasTag(JumpTag)) {
        SetJumpVelocity();
        Jump();
    } else if (object.HasTag(Jump1Tag)) {
        Jump1();
    } else if (object.HasTag(Jump2Tag)) {
        Jump2();
    } else if (object.HasTag(tags::Obstacle)) {
        if (const auto speedObject = object.GetComponent<SpeedChangeObject>()) ActivateSprint(*speedObject);
    }
}

void RaceCharacter::OnTriggerExit(Collider& other) {
    const std::string& tag = other.GetObject().Tag();
    if (tag == JumpTag || tag == Jump1Tag || tag == Jump2Tag) StopJumping();
}

void RaceCharacter::SetJumpVelocity() {
    // Steering returns 1 for y, so the forward velocity becomes jumpSpeed itself.
    Movement().velocity.z = GetMovementInput().y * jumpSpeed;
}

void RaceCharacter::JumpFromPad(float impulse, const DesignerEvent<>& announcement) {
    jumpImpulse = impulse;
    announcement.Invoke();
    SetJumpVelocity();
    Jump();
}

void RaceCharacter::ActivateSprint(const SpeedChangeObject& object) {
    // A multiplier of 0 stops the racer for good: nothing here resets _stopping or restores
    // maxWalkSpeed.
    if (object.SpeedMultiplier == 0) {
        // Steering on while it slows, a finisher would end against the side, turned away from the track.
        _stopping = true;
        tween::Field(this, maxWalkSpeed, 0, SecondsToStop);
        return;
    }
    sprintSpeedModifier = object.SpeedMultiplier;
    // A fade left over from an earlier sprint would keep pulling the new modifier towards 1.
    sprintSpeedModifierTween.Kill();
    const auto end = [self = Ref(this), seconds = object.Duration] {
        // The racer may be gone by the time the delayed action runs.
        if (self) self->EndSprint(seconds);
    };
    ActionScheduler::Instance()->LoadDelayedAction(_sprintKey, end, object.Duration);
    Sprint();
}

void RaceCharacter::EndSprint(float seconds) {
    // The object's duration is used twice: with 2 seconds, the full modifier holds for 2 and then
    // takes 2 more to fade to 1. The sprint stops after that.
    sprintSpeedModifierTween =
        tween::Field(this, sprintSpeedModifier, 1, seconds).OnComplete({this, &RaceCharacter::StopSprinting});
}

bool RaceCharacter::IsClimbing() const {
    return GetMovementMode() == MovementMode::Custom && CustomMode() == ClimbingMode;
}

bool RaceCharacter::CanClimb() const {
    Ref<Collider> found;
    Physics::Overlap(Movement().Capsule(), {&found, 1}, {.layers = ladderMask, .ignore = GetObject()});
    return !IsCrouching() && found && found->GetComponent<Ladder>();
}

void RaceCharacter::OnCollided(const CollisionResult& result) {
    // A wall faced squarely by a racer running along +z has a normal z of -1. A side wall has one
    // near 0 and starts no climb.
    const bool headOn = !result.isWalkable && result.normal.z < HeadOn;
    if (!headOn || IsClimbing() || !result.collider->GetObject().HasTag(Climbable::Tag)) return;
    // Has to be set before Climb, which returns at once without a wall.
    _activeLadder = result.collider->GetComponent<Climbable>();
    Climb();
}

void RaceCharacter::OnInteract() {
    if (IsClimbing()) return StopClimbing();
    Climb();
}

void RaceCharacter::Climb() {
    if (IsClimbing() || !_activeLadder) return;
    // A racer with its feet already within 2.5 of the top does not start a climb.
    if (_activeLadder->ClosestPointOnPath(GetTransform().Position(), _ladderPathPosition) < Reach) return;

    onClimbStart.Invoke();
    SetMovementMode(MovementMode::Custom, ClimbingMode);
    _climbingState = ClimbingState::Grabbing;
    GetTransform().SetRotation(NoRotation);
}

void RaceCharacter::StopClimbing() {
    // Only marks the release; the next Climbing step changes the mode. While the state is still
    // Grabbing, the call does nothing.
    if (IsClimbing() && _climbingState == ClimbingState::Grabbed) _climbingState = ClimbingState::Releasing;
}

void RaceCharacter::OnMovementModeChanged(MovementMode previousMode, int previousCustomMode) {
    if (IsClimbing()) {
        StopJumping();
        // The ground constraint would work against a racer that has to rise along the wall.
        Movement().SetConstrainToGround(false);
    } else if (previousMode == MovementMode::Custom && previousCustomMode == ClimbingMode) {
        // Reset here so that each way out of the climb is covered. If _gotToTarget stayed true,
        // the next wall would skip its onClimbEnded and the move to the top.
        _climbingState = ClimbingState::None;
        _gotToTarget = false;
        Movement().SetConstrainToGround(true);
    }
}

void RaceCharacter::CustomMovementMode(Vec3 /*desiredVelocity*/) {
    if (IsClimbing()) Climbing();
}

void RaceCharacter::Climbing() {
    Movement().velocity = Vec3(0);
    // Relies on OnMovementModeChanged setting the state to None within this call, so that the next
    // line returns. Otherwise the state would go back to Grabbed.
    if (_climbingState == ClimbingState::Releasing) SetMovementMode(MovementMode::Walking);
    if (_climbingState == ClimbingState::None) return;

    _climbingState = ClimbingState::Grabbed;
    const float left = _activeLadder->ClosestPointOnPath(GetTransform().Position(), _ladderPathPosition);
    // The exchange yields false once per climb, so the event and the teleport happen a single
    // time. With the top at y = 10, the racer is placed at 7.3.
    if (left < Reach && !std::exchange(_gotToTarget, true)) {
        onClimbEnded.Invoke();
        TeleportToHeight(_activeLadder->TopAnchorPoint().y - PullUpHeight);
    }
    // At 0.05 or more to either side of 0, the racer keeps the zero velocity set above.
    if (std::abs(_ladderPathPosition) >= OnTheLadder) return;

    const Ref<RootMotionController> rootMotion = GetRootMotionController();
    // With root motion the animation sets the pace; otherwise the racer rises along the wall at
    // climbingSpeed, as the input's y is 1.
    Movement().velocity = rootMotion
                              ? rootMotion->ConsumeRootMotionVelocity()
                              : _activeLadder->GetTransform().Up() * (GetMovementInput().y * climbingSpeed);
}

void RaceCharacter::OnClimbingEnded() {
    if (!_activeLadder) return;
    // The mode changes first, because Climbing zeroes the velocity for as long as the climb lasts.
    // The racer then runs on from the top with its desired velocity.
    SetMovementMode(MovementMode::Walking);
    Movement().velocity = DesiredVelocity();
    // The wall is forgotten, or the interact key would climb thin air further down the track.
    TeleportToHeight(std::exchange(_activeLadder, nullptr)->TopAnchorPoint().y);
}

void RaceCharacter::TeleportToHeight(float y) {
    const Vec3 position = GetTransform().Position();
    Movement().Teleport({position.x, y, position.z});
}

}  // namespace game
