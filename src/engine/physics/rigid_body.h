#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class CollisionDetection {
    Discrete,
    Continuous,  ///< Also touches the triggers that it passed clean through since the last step.
};

/// Joins the colliders on and below its object into one body that makes trigger contacts. Every body
/// is kinematic: it goes where its transform is put, and no force acts on it.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    /// Early, so that other components find it in its true place in a physics step, and in its
    /// interpolated place in a frame.
    static constexpr int ExecutionOrder = -10000;

    float mass = 1;
    /// Spreads what it moves in physics steps over the frames between them, so that it does not judder.
    bool interpolate = false;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void ReturnToTruePlace();

    std::optional<Vec3> _stepStart;  ///< Set from a physics step until the frame step after it.
    Vec3 _lastStep{0};
    Vec3 _truePlace{0};
    Vec3 _shownPlace{0};
};

}  // namespace engine
