/*
 * Keeps an entry for each enabled collider and works out once in each physics step which pairs
 * touch. `Step` refreshes the entries from their colliders, `FindContacts` builds a new sorted
 * contact list from them, and comparing that with the previous list gives the exits and then the
 * enters to tell. Serials hold this together: they grow with each `Add`, so the entries stay
 * sorted for `Find`, and a collider enabled again counts as a new one.
 */
#include "engine/physics/physics_world.h"

#include "engine/runtime/runtime.h"

namespace engine {
namespace {

RunLocal<PhysicsWorld> world;

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    Runtime::Current().OnPhase(Phase::ColliderInput, [this] { _presses.Update(); });
    Runtime::Current().OnPhase(Phase::Physics, [this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
    _entries.push_back({&collider, ++_lastSerial});
}

// Leaves the contacts alone: the next step no longer finds the serial, so it drops them and tells
// their end.
void PhysicsWorld::Remove(const Collider& collider) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

void PhysicsWorld::EndContactsOf(const Collider& collider) {
    const auto involves = [&](const Contact& contact) {
        return contact.first.Get() == &collider || contact.second.Get() == &collider;
    };
    for (const Contact& contact : _contacts) {
        if (involves(contact)) Tell(contact, &TriggerListener::OnTriggerExit);
    }
    // Without this the next step would tell of the same end again.
    std::erase_if(_contacts, involves);
}

void PhysicsWorld::ForgetTravel() {
    for (Entry& entry : _entries) entry.placedAnew = true;
}

void PhysicsWorld::Step() {
    for (Entry& entry : _entries) Refresh(entry);
    // Cleared before the listeners run, so that a body they create or destroy counts in the next
    // step.
    _bodiesChanged = false;
    FindContacts();

    const auto isAmong = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::binary_search(contacts.begin(), contacts.end(), contact);
    };
    for (const Contact& contact : _contactsBefore) {
        if (!isAmong(_contacts, contact)) Tell(contact, &TriggerListener::OnTriggerExit);
    }
    for (Contact& contact : _contacts) {
        if (isAmong(_contactsBefore, contact)) continue;
        if (Find(contact.serials.first) && Find(contact.serials.second)) {
            Tell(contact, &TriggerListener::OnTriggerEnter);
        } else {
            // An earlier listener disabled one of the two, so this contact never began and will not end.
            contact.first = contact.second = nullptr;
        }
    }
}

void PhysicsWorld::Refresh(Entry& entry) const {
    const Collider& collider = *entry.collider;
    const Shape& shape = collider.GetShape();
    const Layer layer = collider.GetObject().GetLayer();
    // Travel left from the last step counts as a change, so a continuous body that has stopped is
    // refreshed once more and its swept bounds shrink back.
    entry.changed = _bodiesChanged || entry.placedAnew || entry.travel != Vec3(0) || entry.shape != shape ||
                    entry.layer != layer || entry.touches != collider.Touches() ||
                    entry.isTrigger != collider.IsTrigger();
    if (!entry.changed) return;

    entry.body = collider.GetComponentInParent<RigidBody>();
    const bool continuous = entry.body && entry.body->collisionDetection == CollisionDetection::Continuous;
    // A new entry holds a default shape at the origin, so without `placedAnew` a collider enabled
    // at x = 50 would seem to have swept there from 0.
    entry.travel = continuous && !entry.placedAnew ? shape.center - entry.shape.center : Vec3(0);
    entry.shape = shape;
    // Swept backwards, since the shape is already at the end: a move from x = 2 to 5 extends the
    // bounds back by 3.
    entry.bounds = collider.Bounds().Swept(-entry.travel);
    entry.layer = layer;
    entry.touches = collider.Touches();
    entry.isTrigger = collider.IsTrigger();
    entry.placedAnew = false;
}

void PhysicsWorld::FindContacts() {
    std::swap(_contacts, _contactsBefore);
    _contacts.clear();
    for (const Contact& contact : _contactsBefore) {
        if (IsEnabledAndUnchanged(contact.serials.first) && IsEnabledAndUnchanged(contact.serials.second)) {
            _contacts.push_back(contact);
        }
    }
    for (const Entry& mover : _entries) {
        if (!mover.changed) continue;
        for (const Entry& other : _entries) {
            // If both changed, the lower serial tests the pair: 3 tests 7, and 7 skips 3. Equality
            // keeps an entry from meeting itself.
            const bool hasHadItsTurn = other.changed && other.serial <= mover.serial;
            if (hasHadItsTurn || !mover.bounds.Touches(other.bounds)) continue;
            const Entry& first = mover.serial < other.serial ? mover : other;
            const Entry& second = mover.serial < other.serial ? other : mover;
            if (InContact(first, second)) {
                _contacts.push_back({{first.serial, second.serial}, first.collider, second.collider});
            }
        }
    }
    std::sort(_contacts.begin(), _contacts.end());
}

bool PhysicsWorld::IsEnabledAndUnchanged(std::uint64_t serial) const {
    const Entry* entry = Find(serial);
    return entry && !entry->changed;
}

const PhysicsWorld::Entry* PhysicsWorld::Find(std::uint64_t serial) const {
    const auto found = std::ranges::lower_bound(_entries, serial, {}, &Entry::serial);
    return found != _entries.end() && found->serial == serial ? &*found : nullptr;
}

bool PhysicsWorld::InContact(const Entry& a, const Entry& b) {
    // Two colliders without a body compare equal here and are turned down too.
    if ((!a.isTrigger && !b.isTrigger) || a.body == b.body) return false;
    if (!a.touches.Contains(b.layer) || !b.touches.Contains(a.layer)) return false;
    if (Separate(a.shape, b.shape).distance <= 0) return true;

    // Only relative motion counts: if one went 3 and the other 1 the same way, the first is swept
    // over 2 towards where the second is now.
    const Vec3 travel = a.travel - b.travel;
    if (travel == Vec3(0)) return false;
    Shape before = a.shape;
    before.center -= travel;
    const auto met = Sweep(before, Normalized(travel), glm::length(travel), b.shape);
    // A negative distance means that they overlapped before the move and have parted since, which
    // is no contact.
    return met && met->distance >= 0;
}

void PhysicsWorld::Tell(const Contact& contact, void (TriggerListener::*method)(Collider&)) {
    // A contact that `Step` emptied stays listed until the next step, which would otherwise tell
    // of its end.
    if (!contact.first || !contact.second) return;
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    ForEachListener<TriggerListener>(first, [&](TriggerListener& listener) { (listener.*method)(second); });
    ForEachListener<TriggerListener>(second, [&](TriggerListener& listener) { (listener.*method)(first); });
}

}  // namespace engine
