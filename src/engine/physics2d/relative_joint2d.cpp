/*
 * Ties a body to another, or to the world's ground body, with a Box2D motor joint. Enabling
 * registers the component and tries to connect at once; while a Box2D body is still lacking,
 * Connect gives up quietly and the world tries again in each step.
 */
#include "engine/physics2d/relative_joint2d.h"

#include <box2d/box2d.h>

#include "engine/physics2d/physics2d_world.h"

namespace engine {
namespace {

// The cast holds because Connect, which sets _joint, makes only motor joints.
b2MotorJoint* Motor(b2Joint* joint) {
    return static_cast<b2MotorJoint*>(joint);
}

}  // namespace

void RelativeJoint2D::Describe(Type<RelativeJoint2D>& type) {
    type.Field("connectedBody", &RelativeJoint2D::connectedBody);
    type.Field("autoConfigureOffset", &RelativeJoint2D::autoConfigureOffset);
    type.Field("linearOffset", &RelativeJoint2D::linearOffset);
    type.Field("angularOffset", &RelativeJoint2D::angularOffset);
    type.Field("maxForce", &RelativeJoint2D::maxForce);
    type.Field("maxTorque", &RelativeJoint2D::maxTorque);
    type.Field("correctionFactor", &RelativeJoint2D::correctionFactor);
}

// Before the joint exists this only stores the value, which Connect overwrites if
// autoConfigureOffset is set.
void RelativeJoint2D::SetLinearOffset(Vec2 value) {
    linearOffset = value;
    if (_joint) Motor(_joint)->SetLinearOffset({value.x, value.y});
}

void RelativeJoint2D::SetAngularOffset(float degrees) {
    angularOffset = degrees;
    if (_joint) Motor(_joint)->SetAngularOffset(degrees * DegreesToRadians);
}

void RelativeJoint2D::OnEnable() {
    if (!GetComponent<Rigidbody2D>())
        throw std::logic_error("a relative joint needs a Rigidbody2D on its object");
    // Settled once, so that a connected body that is destroyed later is not mistaken for a joint
    // to the world.
    _toWorld = !connectedBody;
    Physics2DWorld::Current().Add(*this);
    Connect();
}

void RelativeJoint2D::OnDisable() {
    Physics2DWorld& world = Physics2DWorld::Current();
    world.Remove(*this);
    if (_joint) world.Box().DestroyJoint(std::exchange(_joint, nullptr));
}

void RelativeJoint2D::Connect() {
    if (_joint) return;
    const Ref<Rigidbody2D> own = GetComponent<Rigidbody2D>();
    if (!own || !own->_body || (!_toWorld && !(connectedBody && connectedBody->_body))) return;

    Physics2DWorld& world = Physics2DWorld::Current();
    // Initialize measures the offsets from the Box2D bodies, so both must first take up moves made
    // by code.
    own->Follow();
    b2Body& other = _toWorld ? world.Ground() : *connectedBody->_body;
    if (!_toWorld) connectedBody->Follow();
    b2MotorJointDef definition;
    // The other body comes first, so the offsets are in its space: with it unturned at (2, 1) and
    // this one at (5, 1), the linear offset is (3, 0); turned a quarter anticlockwise, it would be
    // (0, -3).
    definition.Initialize(&other, own->_body);
    if (autoConfigureOffset) {
        linearOffset = {definition.linearOffset.x, definition.linearOffset.y};
        angularOffset = definition.angularOffset * RadiansToDegrees;
    } else {
        definition.linearOffset = {linearOffset.x, linearOffset.y};
        definition.angularOffset = angularOffset * DegreesToRadians;
    }
    definition.maxForce = maxForce;
    definition.maxTorque = maxTorque;
    definition.correctionFactor = correctionFactor;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _joint = world.Box().CreateJoint(&definition);
}

}  // namespace engine
