#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Camera;

/// Slides its object along one level direction, so that the ground at the object's height stays under
/// the finger, and lets it coast. Presses that the canvas takes do not move it.
class DragTranslate final : public Component {
public:
    static void Describe(Type<DragTranslate>& type);

    /// Where `ResetPosition` goes; at first where the object was created.
    void SetDefaultPosition(Vec3 position) { _defaultPosition = position; }
    void ResetPosition();

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// How far along the direction the ground lies that is seen at this screen point.
    std::optional<float> GroundAt(Vec2 screenPoint) const;
    void MoveBy(float distance);

    Ref<Camera> camera;  ///< Without one, the main camera.
    Vec3 direction = axis::Forward;
    /// The least and the most that the position may be, measured along the direction.
    std::optional<Vec2> limits;
    float friction = 4;  ///< Per second.

    std::optional<Vec3> _defaultPosition;
    float _velocity = 0;
};

}  // namespace engine
