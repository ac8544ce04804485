/*
 * Gives an enabled collider its Box2D fixture, on the body of the `Rigidbody2D` it belongs to or
 * else on a body of its own. `Attach` fixes size and place at that moment, so a new offset, size
 * or radius goes through `Detach` and `Attach` again. Between those, `Follow` moves only a
 * collider's own body.
 */
#include "engine/physics2d/collider2d.h"

#include <box2d/box2d.h>

#include "engine/physics2d/physics2d_world.h"

namespace engine {

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Field("offset", &Collider2D::offset);
    type.Field("isTrigger", &Collider2D::isTrigger);
    type.Field("friction", &Collider2D::friction);
    type.Field("bounciness", &Collider2D::bounciness);
}

void Collider2D::SetIsTrigger(bool value) {
    isTrigger = value;
    if (_fixture) _fixture->SetSensor(value);
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    if (!_fixture) return nullptr;
    Rigidbody2D* body = Physics2DWorld::BodyOf(*_fixture->GetBody());
    return body ? Ref<Rigidbody2D>(*body) : nullptr;
}

void Collider2D::OnEnable() {
    Physics2DWorld::Current().Add(*this);
    Attach();
}

void Collider2D::OnDisable() {
    Physics2DWorld& world = Physics2DWorld::Current();
    Detach();
    world.Remove(*this);
    // Destroying the fixture in `Detach` is what makes Box2D report the ended contacts, so
    // delivery has to come after it.
    world.Deliver();
}

void Collider2D::Attach() {
    Physics2DWorld& world = Physics2DWorld::Current();
    const Transform& transform = GetTransform();
    Rigidbody2D* rigidbody = Physics2DWorld::BodyFor(*this);
    b2Body* body = nullptr;
    if (rigidbody) {
        // The fixture's place is measured from the body's pose below, so that pose must match the
        // transform first.
        rigidbody->Follow();
        body = rigidbody->_body;
    } else {
        // A `b2BodyDef` is static by default, so neither forces nor pushes move this body.
        b2BodyDef definition;
        definition.position = {transform.Position().x, transform.Position().y};
        definition.angle = TurnAboutZ(transform.Rotation());
        body = _ownBody = world.Box().CreateBody(&definition);
        _version = transform.Version();
    }

    // The offset is scaled and turned with the object, then expressed in the body's space: an
    // object at x = 5 with scale 2 and offset 1 has its centre at 7, which is 4 on an unturned
    // body at 3.
    const Vec3 center = transform.TransformPoint({offset, 0});
    const b2Vec2 place = body->GetLocalPoint({center.x, center.y});
    const Vec3 scale = glm::abs(transform.WorldScale());
    const Outline outline = GetOutline();
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (outline.round) {
        // A circle has to stay round, so the larger scale wins: radius 0.5 under scale (2, 3)
        // becomes 1.5.
        circle.m_p = place;
        // The simulation cannot take a shape of no size.
        circle.m_radius = std::max(outline.radius * std::max(scale.x, scale.y), b2_linearSlop);
        definition.shape = &circle;
    } else {
        const Vec2 half = glm::max(outline.halfSize * Vec2(scale), Vec2(b2_linearSlop));
        // The angle is relative to the body: a box at 90 degrees on a body at 30 is set at 60.
        box.SetAsBox(half.x, half.y, place, TurnAboutZ(transform.Rotation()) - body->GetAngle());
        definition.shape = &box;
    }
    definition.density = 1;
    definition.friction = friction;
    definition.restitution = bounciness;
    definition.isSensor = isTrigger;
    // A plain address that leads back from the fixture, so the fixture must not outlive this
    // collider.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixture = body->CreateFixture(&definition);
    // Box2D recomputes the body's mass from the densities when a fixture is added, so this has to
    // come last.
    if (rigidbody) rigidbody->UpdateMass();
}

void Collider2D::Detach() {
    b2World& world = Physics2DWorld::Current().Box();
    if (_fixture && !_ownBody) {
        b2Body& body = *_fixture->GetBody();
        // The member is emptied before the call, so whatever Box2D calls back during it already
        // finds no fixture.
        body.DestroyFixture(std::exchange(_fixture, nullptr));
        if (Rigidbody2D* rigidbody = Physics2DWorld::BodyOf(body)) rigidbody->UpdateMass();
    }
    // That takes its fixture along.
    if (_ownBody) world.DestroyBody(std::exchange(_ownBody, nullptr));
}

// Copies position and rotation only; a changed scale does not reach the shape until the next
// `Attach`. The version check skips transforms that have not changed.
void Collider2D::Follow() {
    if (!_ownBody) return;
    const Transform& transform = GetTransform();
    if (transform.Version() == _version) return;
    const Vec3 position = transform.Position();
    _ownBody->SetTransform({position.x, position.y}, TurnAboutZ(transform.Rotation()));
    _version = transform.Version();
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("size", &BoxCollider2D::size);
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("radius", &CircleCollider2D::radius);
}

}  // namespace engine
