/*
 * Moves an object by the ground distance that a finger covers along one direction, then lets it
 * coast. Each update takes the first touch that did not begin on the canvas and compares the
 * ground under its previous and present points. MoveBy applies the limits to drags and coasting
 * alike.
 */
#include "engine/input/drag_translate.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {

constexpr float VelocityResponse = 20;
constexpr float RestingSpeed = 0.02f;
/// Nearer to the horizon than this slope, a pixel is too much ground to drag by.
constexpr float FlattestView = 0.08f;

}  // namespace

void DragTranslate::Describe(Type<DragTranslate>& type) {
    type.Field("camera", &DragTranslate::camera);
    type.Field("direction", &DragTranslate::direction);
    type.Field("limits", &DragTranslate::limits);
    type.Field("friction", &DragTranslate::friction);
    type.Method("ResetPosition", &DragTranslate::ResetPosition);
}

void DragTranslate::ResetPosition() {
    if (_defaultPosition) GetTransform().SetPosition(*_defaultPosition);
    _velocity = 0;
}

void DragTranslate::OnCreate() {
    // GroundAt and MoveBy measure with dot products, which are distances only along a unit vector.
    direction = Normalized(direction);
    // A default position that was set before creation is kept.
    if (!_defaultPosition) _defaultPosition = GetTransform().Position();
}

void DragTranslate::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    // The speed below is divided by this time.
    if (seconds <= 0) return;

    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, false, &Touch::beganOnCanvas);
    if (touch == touches.end()) {
        // Decay alone would never reach zero, hence the cut at the resting speed. A friction of 4
        // leaves about 37% after 0.25 seconds.
        _velocity = std::abs(_velocity) < RestingSpeed ? 0 : _velocity * std::exp(-friction * seconds);
        return MoveBy(_velocity * seconds);
    }

    const auto from = GroundAt(touch->position - touch->delta);
    const auto to = GroundAt(touch->position);
    // When either ray is too flat to give a ground point, the object holds still for this frame.
    const float distance = from && to ? *to - *from : 0;
    // A new press stops the coasting. After that the speed is eased towards the finger's: a frame
    // of 0.01 seconds takes 0.2 of the difference.
    _velocity = touch->phase == TouchPhase::Began
                    ? 0
                    : Lerp(_velocity, distance / seconds, VelocityResponse * seconds);
    MoveBy(distance);
}

std::optional<float> DragTranslate::GroundAt(Vec2 screenPoint) const {
    const Ray ray = (camera ? camera : Camera::Main())->ScreenPointToRay(screenPoint);
    if (ray.direction.y > -FlattestView) return std::nullopt;
    const float reach = (GetTransform().Position().y - ray.origin.y) / ray.direction.y;
    return glm::dot(ray.origin + ray.direction * reach, direction);
}

void DragTranslate::MoveBy(float distance) {
    if (distance == 0) return;
    const float now = glm::dot(GetTransform().Position(), direction);
    // With limits of 0 and 5, a move of 3 from 4 is cut to 1.
    if (limits) distance = Clamp(now + distance, limits->x, limits->y) - now;
    GetTransform().Translate(direction * distance);
}

}  // namespace engine
