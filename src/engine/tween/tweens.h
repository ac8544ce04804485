// The ways to start a tween. Whatever comes first owns it: the tween ends with that object, and
// `tween::Kill` finds it by that object.
#pragma once

#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;
class Transform;

namespace tween {

template <class T>
using Getter = std::function<std::type_identity_t<T>()>;
template <class T>
using Setter = std::function<void(std::type_identity_t<T>)>;

/// Any value, through a getter and a setter. They run only while `owner` lives.
template <class T>
TweenOf<T> To(Ref<Object> owner, Getter<T> get, Setter<T> set, T end, float seconds);

/// `tween::Value(this, 0, points, 1, [this](int shown) { ... })`
template <class T>
Tween Value(Ref<Object> owner, T from, std::type_identity_t<T> to, float seconds, Setter<T> set) {
    return To<T>(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

/// `tween::Field(this, _multiplier, 1, 0.5f)`. The field must live as long as `owner` does.
template <class T>
TweenOf<T> Field(Ref<Object> owner, T& field, std::type_identity_t<T> end, float seconds) {
    return To<T>(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

/// `tween::Property(*slider, &Slider::Value, &Slider::SetValue, 1, 0.2f)`
template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Target&>>>
TweenOf<T> Property(Target& target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return To<T>(
        &target, [&target, get] { return std::invoke(get, target); },
        [&target, set](T value) { std::invoke(set, target, value); }, end, seconds);
}

/// To a place in the world.
TweenOf<Vec3> Move(Transform& transform, Vec3 end, float seconds);
TweenOf<Vec3> LocalMove(Transform& transform, Vec3 end, float seconds);
/// Leaves y and z to others.
TweenOf<float> LocalMoveX(Transform& transform, float end, float seconds);
/// To a place in the world, in an arc that rises `height` above the straight way.
Tween Jump(Transform& transform, Vec3 end, float height, float seconds);

TweenOf<Vec3> Scale(Transform& transform, Vec3 end, float seconds);
/// From nothing to its present scale, with an elastic swing.
Tween PopIn(Transform& transform, float seconds = 0.5f);

/// These turn the shortest way.
TweenOf<Quat> Rotate(Transform& transform, Quat end, float seconds);
TweenOf<Quat> LocalRotate(Transform& transform, Quat end, float seconds);
TweenOf<Quat> LookAt(Transform& transform, Vec3 point, float seconds);
/// Turns by these angles about its own axes, whole turns included.
Tween Spin(Transform& transform, Vec3 degrees, float seconds);

/// Swings out by `punch` and dies down to where it began, with `vibrato` swings a second and at least one.
/// `elasticity`, 0..1, is how far it swings to the other side.
Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& transform, Vec3 degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
/// Trembles by up to `strength` and dies down to where it began.
Tween Shake(Transform& transform, Vec3 strength, float seconds, int vibrato = 10);

/// Owned by the element's transform, like every other movement.
TweenOf<Vec2> AnchoredMove(RectTransform& element, Vec2 end, float seconds);
TweenOf<float> Fade(CanvasGroup& group, float alpha, float seconds);
TweenOf<float> Fade(Graphic& graphic, float alpha, float seconds);
TweenOf<Color> Tint(Graphic& graphic, Color end, float seconds);

Sequence NewSequence(Ref<Object> owner);

/// An owner for a tween that must outlive its scene.
Object& RuntimeOwner();

/// Kills the tweens that `owner` owns, after completing them if asked. For a scene object, that takes in
/// those of its transform and its components.
void Kill(const Object& owner, bool complete = false);
/// Whether one of those tweens is playing.
bool IsTweening(const Object& owner);

}  // namespace tween
}  // namespace engine
