// Casts, trigger contacts and presses on colliders.
//
// Two enabled colliders are in contact while they overlap, if one of them is a trigger, one belongs to a
// `RigidBody` that the other does not, and each `touches` the other's layer. Contacts are found once in
// each physics step: first those that ended and then those that began, each in the order in which their
// colliders were enabled. Disabling a collider ends its contacts at the next step, even if it is enabled
// again before that; destroying it ends them while it is still whole.
//
// Contacts and presses go to the components of the collider's object and of its body's object, also the
// disabled ones, as long as the object is active.
#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// For a component that wants to hear of trigger contacts.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// For a component that wants presses of the first finger that the canvas did not take. A press goes to
/// the nearest collider under it that has such a listener.
class PressListener {
public:
    virtual void OnPress() {}
    /// When that finger is lifted, wherever it is by then, or cancelled.
    virtual void OnRelease() {}

protected:
    ~PressListener() = default;
};

struct CastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    bool triggers = true;
    /// Nothing on or below this object.
    Ref<SceneObject> ignore;
};

/// Queries allocate nothing. A cast does not hit what it starts inside of; `Overlap` finds that, and
/// `Separate` tells the way out.
class Physics {
public:
    static std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                          const QueryFilter& filter = {});
    static std::optional<CastHit> Cast(const Shape& shape, Vec3 direction, float maxDistance,
                                       const QueryFilter& filter = {});

    // These return the nearest hits that fit into `buffer`, the nearest first.
    static std::span<CastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                         std::span<CastHit> buffer, const QueryFilter& filter = {});
    static std::span<CastHit> CastAll(const Shape& shape, Vec3 direction, float maxDistance,
                                      std::span<CastHit> buffer, const QueryFilter& filter = {});

    static std::span<Ref<Collider>> Overlap(const Shape& shape, std::span<Ref<Collider>> buffer,
                                            const QueryFilter& filter = {});

    /// Says that whatever has moved was teleported, so that a continuous body touches nothing on the way.
    /// Queries never need this.
    static void SyncTransforms();
};

}  // namespace engine
