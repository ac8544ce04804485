// The simulation behind the 2D bodies, colliders and joints; for their own use.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics2d/physics2d.h"

class b2World;

namespace engine {

/// Owns the simulation, steps it in each physics step and tells what happened, by the rules in
/// physics2d.h. Bodies, colliders and joints make and unmake their own parts of it, never within a
/// step.
class Physics2DWorld {
public:
    static Physics2DWorld& Current();

    Physics2DWorld();
    ~Physics2DWorld();

    b2World& Box() { return *_world; }
    /// A body that stands still at the origin, for what is held to the world.
    b2Body& Ground() { return *_ground; }

    void Add(Rigidbody2D& body) { _bodies.push_back(&body); }
    void Remove(const Rigidbody2D& body) { std::erase(_bodies, &body); }
    void Add(Collider2D& collider) { _colliders.push_back(&collider); }
    void Remove(const Collider2D& collider) { std::erase(_colliders, &collider); }
    void Add(RelativeJoint2D& joint) { _joints.push_back(&joint); }
    void Remove(const RelativeJoint2D& joint) { std::erase(_joints, &joint); }

    /// The nearest body at or above the collider that is simulated, or null.
    static Rigidbody2D* BodyFor(const Collider2D& collider);
    static Rigidbody2D* BodyOf(b2Body& body);
    static Collider2D& ColliderOf(b2Fixture& fixture);

    /// Tells what has happened since the last telling. Within a telling, this does nothing.
    void Deliver();

    /// Kept when the simulation ends a contact, begins one or takes a fixture or joint away.
    struct Watcher;

private:
    struct News {
        enum class Kind { TriggerEnter, TriggerExit, CollisionEnter } kind;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Vec2 velocityA{0};
        Vec2 velocityB{0};
        Vec2 point{0};
        Vec2 normal{0};  ///< From a towards b.
    };

    void Step();
    void TellStays();
    static void Tell(const News& news);
    static void TellCollision(Collider2D& collider, Collider2D& other, Vec2 relativeVelocity, Vec2 point,
                              Vec2 normal);

    std::unique_ptr<Watcher> _watcher;
    std::unique_ptr<b2World> _world;
    b2Body* _ground = nullptr;
    // In the order in which they came, so that every run goes the same way.
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<RelativeJoint2D*> _joints;
    std::vector<News> _news;
    bool _delivering = false;
};

/// The turn about z, in radians anticlockwise, of whatever the rotation does to the x axis.
float TurnAboutZ(Quat rotation);

}  // namespace engine
