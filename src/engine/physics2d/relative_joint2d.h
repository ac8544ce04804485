#pragma once

#include "engine/scene/component.h"

class b2Joint;

namespace engine {

class Rigidbody2D;

/// Holds the body on its object at an offset from another body, or from the world, with a limited
/// force and torque, so that it swings back when pushed away. It acts while it is enabled and both
/// bodies are simulated; it ends when either body goes.
class RelativeJoint2D final : public Component {
public:
    static void Describe(Type<RelativeJoint2D>& type);

    /// In the connected body's space.
    Vec2 LinearOffset() const { return linearOffset; }
    void SetLinearOffset(Vec2 value);
    /// Degrees of the body's turn beyond the connected body's.
    float AngularOffset() const { return angularOffset; }
    void SetAngularOffset(float degrees);

private:
    friend class Physics2DWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Makes the joint once both bodies are simulated.
    void Connect();

    Ref<Rigidbody2D> connectedBody;  ///< Empty for the world.
    /// Takes the offsets from where the bodies are when it is enabled.
    bool autoConfigureOffset = true;
    Vec2 linearOffset{0};
    float angularOffset = 0;
    float maxForce = 10000;
    float maxTorque = 10000;
    /// The share of the error that each step makes good, 0..1.
    float correctionFactor = 0.3f;

    b2Joint* _joint = nullptr;
    bool _toWorld = false;  ///< Whether it had no connected body when it was enabled.
};

}  // namespace engine
