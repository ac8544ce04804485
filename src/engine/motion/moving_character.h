#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input_action.h"
#include "engine/motion/character_movement.h"

namespace engine {

enum class MovementMode { None, Walking, Falling, Custom };
enum class RotationMode { None, OrientToMovement };

/// Beside an animator: hands the velocity that its clips ask for to the character above it.
class RootMotionController final : public Component {
public:
    Vec3 ConsumeRootMotionVelocity() const { return GetComponent<Animator>()->RootVelocity(); }
};

/// Marks a collider as a ladder.
class Ladder final : public Component {};

/// A character that walks, sprints, crouches, jumps and falls, by way of the `CharacterMovement` beside it.
/// Each frame it asks `HandleInput` which way to go; each physics step it goes there. A game derives from
/// it and overrides the hooks.
class MovingCharacter : public Component, public TriggerListener {
public:
    static void Describe(Type<MovingCharacter>& type);

    CharacterMovement& Movement() const { return *_movement; }
    float Speed() const { return glm::length(_movement->velocity); }
    /// With sprinting and crouching.
    float MaxSpeed() const;

    /// Shorter than 1, it asks for less than full speed.
    Vec3 MovementDirection() const { return _movementDirection; }
    void SetMovementDirection(Vec3 direction) { _movementDirection = direction; }
    Vec3 DesiredVelocity() const;

    MovementMode GetMovementMode() const { return _mode; }
    int CustomMode() const { return _customMode; }
    void SetMovementMode(MovementMode mode, int customMode = 0);
    bool IsGrounded() const { return _movement->IsGrounded(); }
    bool IsFalling() const { return _mode == MovementMode::Falling; }

    /// Jumps at the next step if it can, and goes higher for as long as `StopJumping` is not called, up to
    /// `jumpMaxHoldTime`. It is ignored during that rise.
    void Jump();
    void StopJumping();
    /// From the take-off until `StopJumping`.
    bool IsJumping() const { return _jumping; }
    /// Since it last stood on the ground.
    int JumpCount() const { return _jumpCount; }

    void Sprint() { _sprinting = true; }
    void StopSprinting() { _sprinting = false; }

    void SetCrouching(bool crouching) { _crouching = crouching; }
    bool IsCrouching() const { return _crouching; }

    /// Empty when the figure has none.
    Ref<RootMotionController> GetRootMotionController() const { return _rootMotion; }

    /// The set that has the action "Movement". Without one, only code moves the character.
    Ref<InputActions> inputActions;
    /// When set, input is relative to its heading.
    Ref<Transform> camera;

    RotationMode rotationMode = RotationMode::OrientToMovement;
    float rotationRate = 540;  ///< Degrees a second.
    float maxWalkSpeed = 6;
    float maxAcceleration = 20;
    float sprintSpeedModifier = 1.6f;
    float crouchSpeedModifier = 0.5f;
    /// Walks as fast as its clips do.
    bool useRootMotion = false;

    Vec3 gravity{0, -9.81f, 0};
    float gravityScale = 1;
    float airControl = 0.3f;  ///< The share of its acceleration that it has in the air.
    float brakingDecelerationFalling = 0;

    bool canEverJump = true;
    bool jumpWhileCrouching = false;
    int jumpMaxCount = 1;
    float jumpImpulse = 5;  ///< Metres a second upwards.
    float jumpMaxHoldTime = 0.35f;

protected:
    void OnCreate() override;
    void OnEnable() override { InitPlayerInput(); }
    void OnDisable() override { DeinitPlayerInput(); }
    void OnUpdate() override { HandleInput(); }

    virtual void InitPlayerInput();
    virtual void DeinitPlayerInput();
    virtual Vec2 GetMovementInput() const;
    virtual void HandleInput();
    /// One physics step.
    virtual void OnFixedUpdate();
    virtual void UpdateRotation();
    virtual bool CanJump() const;
    /// Sets the velocity for a step in the custom mode, in which there is no gravity.
    virtual void CustomMovementMode(Vec3 /*desiredVelocity*/) {}
    /// After a move, for each solid that it met.
    virtual void OnCollided(const CollisionResult& /*result*/) {}
    virtual void OnMovementModeChanged(MovementMode /*previousMode*/, int /*previousCustomMode*/) {}

    Vec3 RelativeToCamera(Vec3 direction) const;

private:
    void OnPhysicsStep() final { OnFixedUpdate(); }

    void TakeOff();
    void Fall();
    bool IsRising() const { return _jumping && _jumpTime < jumpMaxHoldTime; }

    Ref<CharacterMovement> _movement;
    Ref<RootMotionController> _rootMotion;
    InputAction* _movementAction = nullptr;
    Vec3 _movementDirection{0};
    MovementMode _mode = MovementMode::Walking;
    int _customMode = 0;
    bool _sprinting = false;
    bool _crouching = false;
    bool _jumpWanted = false;
    bool _jumping = false;
    float _jumpTime = 0;
    int _jumpCount = 0;
};

}  // namespace engine
