#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider_presses.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_listeners.h"

namespace engine {

/// The enabled colliders and the trigger contacts between them, by the rules in physics.h. Only a
/// collider that changed since the last step is tested again.
class PhysicsWorld {
public:
    /// A collider, with what the last step saw of it.
    struct Entry {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;  ///< Grows with each enabling, and so orders everything.
        Ref<RigidBody> body;
        Shape shape;
        AlignedBox bounds;
        Vec3 travel{0};  ///< Of a continuous body, in that step.
        Layer layer;
        LayerMask touches;
        bool isTrigger = false;
        bool changed = false;
        bool placedAnew = true;
    };

    static PhysicsWorld& Current();

    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void EndContactsOf(const Collider& collider);
    void BodiesChanged() { _bodiesChanged = true; }
    void ForgetTravel();

    std::span<const Entry> Entries() const { return _entries; }

    /// Visits each component that listens for a collider.
    template <class Listener, class Visitor>
    static void ForEachListener(const Collider& collider, const Visitor& visit);

private:
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> first;
        Ref<Collider> second;

        bool operator<(const Contact& other) const { return serials < other.serials; }
    };

    void Step();
    void Refresh(Entry& entry) const;
    void FindContacts();
    bool IsEnabledAndUnchanged(std::uint64_t serial) const;
    const Entry* Find(std::uint64_t serial) const;
    static bool InContact(const Entry& a, const Entry& b);
    static void Tell(const Contact& contact, void (TriggerListener::*method)(Collider&));

    std::vector<Entry> _entries;
    std::vector<Contact> _contacts;  ///< Sorted.
    std::vector<Contact> _contactsBefore;
    std::uint64_t _lastSerial = 0;
    bool _bodiesChanged = false;
    ColliderPresses _presses;
};

template <class Listener, class Visitor>
void PhysicsWorld::ForEachListener(const Collider& collider, const Visitor& visit) {
    const Ref<RigidBody> body = collider.GetComponentInParent<RigidBody>();
    ForEachListenerOn<Listener>(collider, body, visit);
}

}  // namespace engine
