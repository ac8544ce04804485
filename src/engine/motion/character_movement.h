#pragma once

#include <array>

#include "engine/physics/physics.h"

namespace engine {

/// A solid that a character ran into.
struct CollisionResult {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    bool isWalkable = false;
};

/// The world axis along which a character cannot move.
enum class PlaneConstraint { None, X, Y, Z };

/// Moves an upright capsule, with its feet at its object, through the solid colliders: it slides along
/// walls, follows slopes, takes steps and rides what it stands on. It knows no forces; a `MovingCharacter`
/// decides the velocity and calls `Move`. It sizes its object's capsule collider, or adds one. Characters
/// never block each other.
class CharacterMovement final : public Component {
public:
    struct Advanced {
        float skin = 0.01f;  ///< The gap that it keeps to every surface.
        int maxSlides = 4;   ///< Surfaces that one move can glance off.
    };

    static void Describe(Type<CharacterMovement>& type);

    /// Travels at `velocity`, and takes from that whatever the surfaces stop. Does nothing while disabled.
    void Move(float seconds);
    /// Of the last move.
    std::span<const CollisionResult> Collisions() const { return {_collisions.data(), _collisionCount}; }

    bool IsGrounded() const { return static_cast<bool>(_ground); }
    /// While constrained it clings to the ground, except on its way up; otherwise it is never grounded.
    void SetConstrainToGround(bool constrain);
    /// Lets go of the ground, as for a jump.
    void LeaveGround();
    /// Goes there without touching anything on the way.
    void Teleport(Vec3 position);
    /// Is put `offset` away in one stroke, gliding along the walls and up the slopes on the way as a move
    /// would, and lets go of the ground. It is a warp (`Transform::Warp`), so a shot that follows it cuts.
    void Displace(Vec3 offset);

    float Height() const { return height; }
    void SetDimensions(float newRadius, float newHeight);
    /// Where it is now.
    Shape Capsule() const { return CapsuleAt(GetTransform().Position()); }

    Vec3 velocity{0};

    Advanced advanced;
    /// The figure, which eases up and down steps after the capsule.
    Ref<Transform> rootTransform;
    PlaneConstraint planeConstraint = PlaneConstraint::None;
    float slopeLimit = 45;
    float stepOffset = 0.45f;
    /// It stands on an edge while its middle is at most this far beyond it,
    float perchOffset = 0.5f;
    /// and further out while there is a floor within this much more than a step below.
    float perchAdditionalHeight = 0.4f;
    LayerMask collisionLayers = LayerMask::All();
    bool collidesWithTriggers = false;
    /// It gives way to the characters that it overlaps, the more the heavier they are and the harder they
    /// push.
    bool enablePhysicsInteraction = false;
    float pushForceScale = 1;
    bool impartPlatformMovement = false;
    bool impartPlatformRotation = false;

private:
    void OnCreate() override;

    Shape CapsuleAt(Vec3 feet) const;
    /// Finds the solids within `reach`, and returns the velocity at which other characters shove this one.
    Vec3 Survey(Vec3 feet, float reach);
    Vec3 ShoveFrom(const CharacterMovement& other) const;
    std::optional<CastHit> SweepNear(const Shape& shape, Vec3 direction, float distance) const;
    Vec3 RidePlatform(Vec3 feet);
    Vec3 Depenetrate(Vec3 feet) const;
    Vec3 Slide(Vec3 feet, Vec3 travel);
    std::optional<Vec3> StepOver(Vec3 feet, Vec3 travel) const;
    Vec3 FindGround(Vec3 feet);
    bool IsWalkable(Vec3 normal) const;
    /// Walkable itself, or the edge of something that is.
    bool CanStandOn(const CastHit& hit, Vec3 feet) const;
    void EaseRoot(float seconds);

    float radius = 0.5f;
    float height = 2;

    std::vector<Collider*> _near;  ///< Good during a move only.
    std::array<CollisionResult, 8> _collisions;
    std::size_t _collisionCount = 0;
    bool _constrainToGround = true;
    Ref<Collider> _ground;
    Vec3 _groundNormal = axis::Up;
    // Where the ground's object was after the last move.
    Vec3 _platformPosition{0};
    Quat _platformRotation = NoRotation;
    float _rootLag = 0;
    float _shownRootLag = 0;
};

}  // namespace engine
