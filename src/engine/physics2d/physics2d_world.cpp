/*
 * Runs the Box2D simulation: each step first brings colliders, joints and bodies up to date and
 * tells pending news, then steps Box2D, has the bodies pass their new places to their transforms,
 * and tells fresh news and lasting trigger overlaps. Box2D reports contacts while it is still at
 * work, so the watcher queues them as News, and Deliver passes them on once listeners may change
 * the simulation. Box2D's fixtures, bodies and joints carry a pointer to their component in their
 * user data, which is how a callback finds its way back.
 */
#include "engine/physics2d/physics2d_world.h"

#include <box2d/box2d.h>

#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_listeners.h"

namespace engine {
namespace {

RunLocal<Physics2DWorld> world;

// Solver passes in each step, over velocities and then over positions; more passes hold contacts
// and joints stiffer and cost more time.
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

Vec2 ToVec(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Visits each component that listens on the collider's object and its body's object.
template <class Listener, class Visitor>
void ForEachListener(const Collider2D& collider, const Visitor& visit) {
    const Ref<Rigidbody2D> body = collider.AttachedRigidbody();
    ForEachListenerOn<Listener>(collider, body, visit);
}

}  // namespace

// Box2D is locked against making and destroying parts while it steps, so these callbacks must not
// run listeners; they note what happened or clear a pointer.
struct Physics2DWorld::Watcher final : b2ContactListener, b2DestructionListener {
    explicit Watcher(Physics2DWorld& owner) : owner(owner) {}

    void BeginContact(b2Contact* contact) override { Note(*contact, true); }
    void EndContact(b2Contact* contact) override { Note(*contact, false); }

    void Note(b2Contact& contact, bool begins) {
        b2Fixture& a = *contact.GetFixtureA();
        b2Fixture& b = *contact.GetFixtureB();
        News news{.a = ColliderOf(a), .b = ColliderOf(b)};
        if (a.IsSensor() || b.IsSensor()) {
            // One sensor of the two is enough to make the contact a trigger.
            news.kind = begins ? News::Kind::TriggerEnter : News::Kind::TriggerExit;
        } else if (begins) {
            news.kind = News::Kind::CollisionEnter;
            // Read now, because the solver changes the velocities before the news is told.
            news.velocityA = ToVec(a.GetBody()->GetLinearVelocity());
            news.velocityB = ToVec(b.GetBody()->GetLinearVelocity());
            b2WorldManifold manifold;
            contact.GetWorldManifold(&manifold);
            news.normal = ToVec(manifold.normal);
            // The manifold's points are filled in only up to pointCount.
            news.point = ToVec(contact.GetManifold()->pointCount > 0 ? manifold.points[0]
                                                                     : a.GetBody()->GetPosition());
        } else {
            // The end of a solid contact has no News kind, so nothing is queued.
            return;
        }
        owner._news.push_back(news);
    }

    // Box2D calls this for a joint that goes with one of its bodies, not for one given to
    // DestroyJoint. The null keeps OnDisable from destroying the joint again and lets Connect make
    // a new one.
    void SayGoodbye(b2Joint* joint) override {
        reinterpret_cast<RelativeJoint2D*>(joint->GetUserData().pointer)->_joint = nullptr;
    }
    // With its fixture null, a collider that is still listed is attached again by the next Step.
    void SayGoodbye(b2Fixture* fixture) override { ColliderOf(*fixture)._fixture = nullptr; }

    Physics2DWorld& owner;
};

Physics2DWorld& Physics2DWorld::Current() {
    return *world;
}

// Box2D keeps plain pointers to the listeners. As _watcher is declared before _world, it is made
// first and destroyed last.
Physics2DWorld::Physics2DWorld()
    : _watcher(std::make_unique<Watcher>(*this)), _world(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    _world->SetContactListener(_watcher.get());
    _world->SetDestructionListener(_watcher.get());
    const b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
    Runtime::Current().OnPhase(Phase::Physics2D, [this] { Step(); });
}

Physics2DWorld::~Physics2DWorld() {
    // What is left belongs to objects that are going without being told.
    _world->SetContactListener(nullptr);
    _world->SetDestructionListener(nullptr);
}

// Walks up from the collider's own object. A Rigidbody2D without a Box2D body, not yet created or
// already destroyed, is passed over in favour of one higher up.
Rigidbody2D* Physics2DWorld::BodyFor(const Collider2D& collider) {
    for (Ref<SceneObject> object = collider.GetObject(); object; object = object->Parent()) {
        const Ref<Rigidbody2D> body = object->GetComponent<Rigidbody2D>();
        if (body && body->_body) return body.Get();
    }
    return nullptr;
}

Rigidbody2D* Physics2DWorld::BodyOf(b2Body& body) {
    return reinterpret_cast<Rigidbody2D*>(body.GetUserData().pointer);
}

Collider2D& Physics2DWorld::ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

void Physics2DWorld::Step() {
    // By index, since making a part may tell of contacts that end, and listeners may change the lists.
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D& collider = *_colliders[i];
        if (!collider._fixture) collider.Attach();
        collider.Follow();
    }
    for (std::size_t i = 0; i < _joints.size(); ++i) _joints[i]->Connect();
    for (Rigidbody2D* body : _bodies) body->Follow();
    // Contacts that ended while the parts were brought up to date are told before the step adds
    // its own news.
    Deliver();

    _world->Step(Time::PhysicsStep, VelocityIterations, PositionIterations);

    // Before the telling, so that listeners find the transforms where the step left the bodies.
    for (Rigidbody2D* body : _bodies) body->Lead();
    Deliver();
    TellStays();
}

void Physics2DWorld::Deliver() {
    // A listener may disable or destroy a body, which calls Deliver again. That inner call
    // returns, and the loop already running reaches the added news in its turn.
    if (std::exchange(_delivering, true)) return;
    // By index, since what a listener does may add news.
    for (std::size_t i = 0; i < _news.size(); ++i) {
        // A copy, since a listener that adds news can make the vector reallocate.
        const News news = _news[i];
        Tell(news);
    }
    _news.clear();
    _delivering = false;
}

void Physics2DWorld::TellStays() {
    // Gathered before anyone is told, since a listener may destroy contacts and break a walk along
    // Box2D's list.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> stays;
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        // Box2D also lists pairs whose bounding boxes overlap while their shapes do not touch.
        if (contact->IsTouching() && (a.IsSensor() || b.IsSensor()))
            stays.emplace_back(ColliderOf(a), ColliderOf(b));
    }
    // The simulation keeps its newest contacts first.
    for (auto stay = stays.rbegin(); stay != stays.rend(); ++stay) {
        const auto [a, b] = *stay;
        if (!a || !b) continue;
        ForEachListener<TriggerListener2D>(
            *a, [&](TriggerListener2D& listener) { listener.OnTriggerStay2D(*b); });
        // The listeners of the first collider may have destroyed either one.
        if (!a || !b) continue;
        ForEachListener<TriggerListener2D>(
            *b, [&](TriggerListener2D& listener) { listener.OnTriggerStay2D(*a); });
    }
}

void Physics2DWorld::Tell(const News& news) {
    if (!news.a || !news.b) return;
    Collider2D& a = *news.a;
    Collider2D& b = *news.b;
    switch (news.kind) {
        case News::Kind::TriggerEnter:
            ForEachListener<TriggerListener2D>(
                a, [&](TriggerListener2D& listener) { listener.OnTriggerEnter2D(b); });
            ForEachListener<TriggerListener2D>(
                b, [&](TriggerListener2D& listener) { listener.OnTriggerEnter2D(a); });
            break;
        case News::Kind::TriggerExit:
            ForEachListener<TriggerListener2D>(
                a, [&](TriggerListener2D& listener) { listener.OnTriggerExit2D(b); });
            ForEachListener<TriggerListener2D>(
                b, [&](TriggerListener2D& listener) { listener.OnTriggerExit2D(a); });
            break;
        case News::Kind::CollisionEnter:
            // Each side hears the other's velocity less its own, and a normal pointing away from
            // itself. If a moves at (3, 0) into a resting b on its right, a gets (-3, 0) with
            // normal (1, 0), and b gets (3, 0) with (-1, 0).
            TellCollision(a, b, news.velocityB - news.velocityA, news.point, news.normal);
            TellCollision(b, a, news.velocityA - news.velocityB, news.point, -news.normal);
            break;
    }
}

// In the Collision2D, `collider` and `rigidbody` are what was met, while `otherCollider` and
// `otherRigidbody` are the listener's own side.
void Physics2DWorld::TellCollision(Collider2D& collider, Collider2D& other, Vec2 relativeVelocity, Vec2 point,
                                   Vec2 normal) {
    const Collision2D collision{
        .collider = other,
        .rigidbody = other.AttachedRigidbody(),
        .otherCollider = collider,
        .otherRigidbody = collider.AttachedRigidbody(),
        .relativeVelocity = relativeVelocity,
        .point = point,
        .normal = normal,
    };
    ForEachListener<CollisionListener2D>(
        collider, [&](CollisionListener2D& listener) { listener.OnCollisionEnter2D(collision); });
}

// Turns the x axis and measures where it points in the xy plane, from -pi to pi. A quarter turn
// takes (1, 0, 0) to (0, 1, 0), and atan2(1, 0) gives pi / 2.
float TurnAboutZ(Quat rotation) {
    const Vec3 right = rotation * axis::Right;
    return std::atan2(right.y, right.x);
}

Vec2 Physics2D::Gravity() {
    return ToVec(Physics2DWorld::Current().Box().GetGravity());
}

void Physics2D::SetGravity(Vec2 gravity) {
    Physics2DWorld::Current().Box().SetGravity({gravity.x, gravity.y});
}

}  // namespace engine
