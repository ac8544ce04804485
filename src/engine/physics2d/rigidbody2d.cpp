/*
 * Keeps a Box2D body and its object's transform in the same place. Before a step, Follow carries
 * moves made by code to the body; after it, Lead carries the simulation's result to the transform.
 * Both compare or note the transform's version, which tells a move made by code from one that Lead
 * wrote itself. The Box2D body lives from OnCreate to OnDestroy and is merely switched on and off
 * in between, so setters store their value and pass it on only while there is a body.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>

#include "engine/physics2d/physics2d_world.h"

namespace engine {
namespace {

b2BodyType BoxType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}

// True when any bit is shared: FreezePositionX (1) against FreezePosition (3) gives 1, so one
// frozen axis is enough.
bool Has(RigidbodyConstraints2D constraints, RigidbodyConstraints2D part) {
    return (static_cast<int>(constraints) & static_cast<int>(part)) != 0;
}

}  // namespace

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.Field("bodyType", &Rigidbody2D::bodyType);
    type.Field("mass", &Rigidbody2D::mass);
    type.Field("drag", &Rigidbody2D::drag);
    type.Field("angularDrag", &Rigidbody2D::angularDrag);
    type.Field("gravityScale", &Rigidbody2D::gravityScale);
    type.Field("constraints", &Rigidbody2D::constraints);
    type.Property("velocity", &Rigidbody2D::Velocity, &Rigidbody2D::SetVelocity);
    type.Property("position", &Rigidbody2D::Position, &Rigidbody2D::SetPosition);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (!_body) return;
    _body->SetType(BoxType(type));
    // SetType has Box2D work out the mass from the fixtures again, so the chosen mass must be put
    // back.
    UpdateMass();
}

void Rigidbody2D::SetMass(float value) {
    mass = value;
    UpdateMass();
}

void Rigidbody2D::SetDrag(float value) {
    drag = value;
    if (_body) _body->SetLinearDamping(value);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = value;
    if (!_body) return;
    _body->SetGravityScale(value);
    // A sleeping body is not simulated and would not feel the new pull.
    _body->SetAwake(true);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    if (std::exchange(constraints, value) == value || !_body) return;
    _body->SetFixedRotation(Has(value, RigidbodyConstraints2D::FreezeRotation));
    // Freezing holds the body where it is now, not where an earlier freeze held it.
    _frozenPlace = Position();
    _body->SetAwake(true);
}

Vec2 Rigidbody2D::Velocity() const {
    if (!_body) return _velocity;
    const b2Vec2 velocity = _body->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

// Kept in _velocity too, from which OnCreate gives the body its first velocity.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity({velocity.x, velocity.y});
}

Vec2 Rigidbody2D::Position() const {
    if (!_body) return GetTransform().Position();
    const b2Vec2 position = _body->GetPosition();
    return {position.x, position.y};
}

void Rigidbody2D::SetPosition(Vec2 position) {
    Transform& transform = GetTransform();
    transform.SetPosition({position, transform.Position().z});
    // Otherwise Lead would pull a frozen axis back to its old place.
    _frozenPlace = position;
    if (!_body) return;
    _body->SetTransform({position.x, position.y}, _body->GetAngle());
    _body->SetAwake(true);
    // Keeps Follow from taking this write for a move still to be passed on.
    _version = transform.Version();
}

float Rigidbody2D::Rotation() const {
    return (_body ? _body->GetAngle() : TurnAboutZ(GetTransform().Rotation())) * RadiansToDegrees;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& transform = GetTransform();
    transform.SetRotation(AngleAxis(degrees, axis::Forward));
    if (!_body) return;
    _body->SetTransform(_body->GetPosition(), degrees * DegreesToRadians);
    _body->SetAwake(true);
    _version = transform.Version();
}

// An impulse changes the velocity at once: (4, 0) on a mass of 2 adds 2 to the x velocity. A force
// adds up until the next step, which applies it over its length.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!_body || bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        _body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        _body->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::OnCreate() {
    Physics2DWorld& world = Physics2DWorld::Current();
    const Transform& transform = GetTransform();
    b2BodyDef definition;
    definition.type = BoxType(bodyType);
    definition.position = {transform.Position().x, transform.Position().y};
    definition.angle = TurnAboutZ(transform.Rotation());
    definition.linearVelocity = {_velocity.x, _velocity.y};
    definition.linearDamping = drag;
    definition.angularDamping = angularDrag;
    definition.gravityScale = gravityScale;
    definition.fixedRotation = Has(constraints, RigidbodyConstraints2D::FreezeRotation);
    // Takes no part in the simulation until OnEnable.
    definition.enabled = false;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = world.Box().CreateBody(&definition);
    _version = transform.Version();
    _frozenPlace = Position();
    world.Add(*this);

    // Colliders below that were enabled before it now belong to it.
    for (const Ref<Collider2D> collider :
         GetObject().GetComponentsInChildren<Collider2D>(Inactive::Include)) {
        // BodyFor sees this body only now that _body is set. Colliders with a nearer body keep it,
        // and those without a fixture are left for Step to attach.
        if (collider->_fixture && Physics2DWorld::BodyFor(*collider) == this) {
            collider->Detach();
            collider->Attach();
        }
    }
    UpdateMass();
    // Detaching may have ended contacts; they are told once the body is complete.
    world.Deliver();
}

void Rigidbody2D::OnEnable() {
    // The object may have moved while the body was off, so the body takes its place before it can
    // touch anything.
    Follow();
    _frozenPlace = Position();
    _body->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
    _body->SetEnabled(false);
    // Switching the body off ends its contacts, and listeners hear of it now rather than at the
    // next step.
    Physics2DWorld::Current().Deliver();
}

// _body is null before DestroyBody starts, so BodyFor already passes this body over. The watcher
// clears the pointers of the fixtures and joints that go with it, and the contacts that end are
// told last.
void Rigidbody2D::OnDestroy() {
    Physics2DWorld& world = Physics2DWorld::Current();
    world.Remove(*this);
    // Its colliders that stay find another body at the next step.
    world.Box().DestroyBody(std::exchange(_body, nullptr));
    world.Deliver();
}

// Needs a Box2D body. An unchanged version returns early, which also lets a resting body sleep on.
void Rigidbody2D::Follow() {
    const Transform& transform = GetTransform();
    if (transform.Version() == _version) return;
    const Vec3 position = transform.Position();
    _body->SetTransform({position.x, position.y}, TurnAboutZ(transform.Rotation()));
    _body->SetAwake(true);
    _frozenPlace = position;
    _version = transform.Version();
}

void Rigidbody2D::Lead() {
    if (bodyType == RigidbodyType2D::Static || !_body->IsEnabled()) return;
    // The solver moves frozen axes like the others, and they are put back here. With y frozen at
    // 5, a step that ends at (2.3, 4.9) is set to (2.3, 5) and loses its y velocity, while x runs
    // on.
    if (Has(constraints, RigidbodyConstraints2D::FreezePosition)) {
        b2Vec2 position = _body->GetPosition();
        b2Vec2 velocity = _body->GetLinearVelocity();
        if (Has(constraints, RigidbodyConstraints2D::FreezePositionX)) {
            position.x = _frozenPlace.x;
            velocity.x = 0;
        }
        if (Has(constraints, RigidbodyConstraints2D::FreezePositionY)) {
            position.y = _frozenPlace.y;
            velocity.y = 0;
        }
        _body->SetTransform(position, _body->GetAngle());
        _body->SetLinearVelocity(velocity);
    }
    _frozenPlace = Position();
    // A sleeping body leaves the transform and its version untouched.
    if (!_body->IsAwake()) return;

    Transform& transform = GetTransform();
    const b2Vec2 position = _body->GetPosition();
    transform.SetPosition({position.x, position.y, transform.Position().z});
    transform.SetRotation(AngleAxis(_body->GetAngle() * RadiansToDegrees, axis::Forward));
    // Without this, Follow would take the lines above for a move by code and wake the body in each
    // step.
    _version = transform.Version();
}

// Box2D derives mass and inertia from the fixtures; this sets the chosen mass and scales the
// inertia alike. If the fixtures give mass 4 and inertia 2, a mass of 1 gets 2 * 1 / 4 = 0.5.
// Without mass from fixtures the inertia is 0, which avoids dividing by zero.
void Rigidbody2D::UpdateMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    _body->SetMassData(&data);
}

}  // namespace engine
