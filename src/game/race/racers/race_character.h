#pragma once

#include "engine/motion/moving_character.h"
#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

class CharacterDirectionFollow;
class Climbable;
class RaceCharacterAnimator;
class SpeedChangeObject;

/// A racer of the race with jumps. It runs forward by itself and is only steered sideways; pads throw it,
/// speed objects hurry or hinder it, an edge makes it leap, and it climbs the walls that it runs into.
class RaceCharacter : public MovingCharacter {
public:
    static void Describe(Type<RaceCharacter>& type);

    /// The last that was created, player or bot.
    static Ref<RaceCharacter> Instance();
    // The steering of `Instance`, for the debug options.
    static float MaxMovement() { return Instance()->maxMovement; }
    static void SetMaxMovement(float value) { Instance()->maxMovement = value; }
    static float MaxInputX() { return Instance()->maxXInput; }
    static void SetMaxInputX(float value) { Instance()->maxXInput = value; }

    void SetJumpVelocity();
    void Jump1() { JumpFromPad(jump1Impulse, OnAlternateJump1); }
    void Jump2() { JumpFromPad(jump2Impulse, OnAlternateJump2); }
    /// Takes on the object's multiplier for its duration, and loses it again over as long. A multiplier of
    /// 0 stops the racer for good, straight on in its lane: it steers no more.
    void ActivateSprint(const SpeedChangeObject& object);

    bool IsClimbing() const;
    /// Whether it overlaps a ladder.
    bool CanClimb() const;
    /// Takes hold of the wall that it last ran into, unless the top of that is too near.
    void Climb();
    void StopClimbing();

    Ref<game::RaceCharacterAnimator> RaceCharacterAnimator;
    DesignerEvent<> OnAlternateJump1;
    DesignerEvent<> OnAlternateJump2;
    DesignerEvent<> onClimbStart;
    /// Its hands have reached the top.
    DesignerEvent<> onClimbEnded;

protected:
    /// The input for a sideways wish, and always full ahead.
    Vec2 Steering(float sideways, float limit) const;
    /// The input as a direction, with less of both in the air; straight ahead once it is stopping.
    Vec3 WantedDirection() const;

    void OnCreate() override;
    void OnStart() override;
    Vec2 GetMovementInput() const override;
    void HandleInput() override;

private:
    enum class ClimbingState { None, Grabbing, Grabbed, Releasing };

    void InitPlayerInput() override;
    void DeinitPlayerInput() override;
    void OnFixedUpdate() override;
    void UpdateRotation() override;
    bool CanJump() const override;
    void CustomMovementMode(Vec3 desiredVelocity) override;
    void OnCollided(const CollisionResult& result) override;
    void OnMovementModeChanged(MovementMode previousMode, int previousCustomMode) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void JumpFromPad(float impulse, const DesignerEvent<>& announcement);
    void EndSprint(float seconds);
    void OnInteract();
    void Climbing();
    void OnClimbingEnded();
    void TeleportToHeight(float y);

    float climbingSpeed = 5;     ///< For a figure without root motion.
    float grabbingTime = 0.25f;  ///< Content may give it; a racer takes hold at once.
    float jump1Impulse = 10;
    float jump2Impulse = 10;
    float jumpSpeed = 10;  ///< Forward, off a pad.
    float maxMovement = 48;
    float maxXInput = 0.6f;
    /// Steers along `characterDirectionFollow` instead of the world's z.
    bool targetDirection = false;
    Ref<CharacterDirectionFollow> characterDirectionFollow;
    LayerMask ladderMask;

    InputAction* interactInputAction = nullptr;
    Tween sprintSpeedModifierTween;
    std::string _sprintKey;
    Ref<Climbable> _activeLadder;
    float _ladderPathPosition = 0;
    ClimbingState _climbingState = ClimbingState::None;
    bool _gotToTarget = false;
    bool _wasGrounded = false;
    bool _stopping = false;
};

}  // namespace game
