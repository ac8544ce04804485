/*
 * Implements tweens of a single value. `tween::To` wraps getter, setter and end value in a
 * `ValuePlayback` and hands it to the `TweenSystem`. `Begin` fixes the start, the end and the
 * duration, after which `Show` turns progress into a value and passes it to the setter. The
 * overloads of `Between`, `Offset` and `Distance` supply the arithmetic that differs from type to
 * type.
 */
#include "engine/tween/playback.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

template <class T>
T Between(const T& from, const T& to, float t) {
    // Unclamped, so that an ease may overshoot: from 0 to 10, a progress of 1.1 gives 11.
    return LerpUnclamped(from, to, t);
}

int Between(int from, int to, float t) {
    // Worked out in double, because the difference of two ints can overflow an int and a float
    // cannot hold every int. From 0 to 10, 0.26 gives 2.6 and so 3.
    return RoundToInt(from + (static_cast<double>(to) - from) * t);
}

Quat Between(const Quat& from, const Quat& to, float t) {
    // `glm::slerp` takes the shorter way round; normalizing removes the rounding error in length.
    return glm::normalize(glm::slerp(from, to, t));
}

template <class T>
T Offset(const T& start, const T& by) {
    return start + by;
}

int Offset(int start, int by) {
    // The sum of two ints fits in 64 bits, so it is exact until `Saturate` brings it back to an
    // int.
    return Saturate(std::int64_t{start} + by);
}

Quat Offset(const Quat& start, const Quat& by) {
    // In this order `by` turns about the object's own axes; the other order would use its
    // parent's.
    return start * by;
}

template <class T>
float Distance(const T& from, const T& to) {
    return glm::distance(from, to);
}

float Distance(int from, int to) {
    return std::abs(static_cast<float>(to) - from);
}

float Distance(const Color& from, const Color& to) {
    return glm::distance(Vec4(from.r, from.g, from.b, from.a), Vec4(to.r, to.g, to.b, to.a));
}

float Distance(const Quat& from, const Quat& to) {
    // The angle in degrees, so a speed is in degrees a second. The absolute value is taken because
    // a quaternion and its negative are the same rotation, and the clamp keeps a dot product just
    // above 1 from making `acos` return NaN.
    return 2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))) * RadiansToDegrees;
}

template <class T>
class ValuePlayback final : public Playback {
public:
    ValuePlayback(Ref<Object> owner, std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : Playback(owner, seconds), _end(end), _set(std::move(set)), _get(std::move(get)) {}

    void StartFrom(T start) {
        // Takes effect when `Begin` reads the getter, so it has to come before that.
        _get = [start] { return start; };
        _set(start);
    }

private:
    void Begin() override {
        _start = _get();
        // The offset comes first, since the distance needs the final end. From 10 by 5 at speed 2,
        // the end is 15 and the duration 5 / 2 = 2.5 seconds. Both steps overwrite what they read,
        // so running them twice would add the offset again.
        if (relative) _end = Offset(_start, _end);
        if (speedBased && duration > 0) duration = Distance(_start, _end) / duration;
    }

    // At exactly 1 the end itself is set, free of the rounding in an interpolation.
    void Show(float progress) override { _set(progress == 1 ? _end : Between(_start, _end, progress)); }

    T _start{};
    T _end;
    std::function<void(T)> _set;
    std::function<T()> _get;
};

}  // namespace

template <class T>
Tween TweenOf<T>::From(T start) const {
    // The cast is unchecked: a `TweenOf<T>` must refer to a `ValuePlayback<T>`, as the ones from
    // `tween::To` do.
    if (const auto playback = Lock()) static_cast<ValuePlayback<T>&>(*playback).StartFrom(start);
    return *this;
}

template <class T>
TweenOf<T> tween::To(Ref<Object> owner, Getter<T> get, Setter<T> set, T end, float seconds) {
    return TweenOf<T>(TweenSystem::Current().Add(
        std::make_shared<ValuePlayback<T>>(owner, std::move(get), std::move(set), end, seconds)));
}

// The templates are defined only here, so a further value type needs a line in both lists, and
// overloads above where the general ones do not fit.
template class TweenOf<float>;
template class TweenOf<int>;
template class TweenOf<Vec2>;
template class TweenOf<Vec3>;
template class TweenOf<Quat>;
template class TweenOf<Color>;
template TweenOf<float> tween::To(Ref<Object>, Getter<float>, Setter<float>, float, float);
template TweenOf<int> tween::To(Ref<Object>, Getter<int>, Setter<int>, int, float);
template TweenOf<Vec2> tween::To(Ref<Object>, Getter<Vec2>, Setter<Vec2>, Vec2, float);
template TweenOf<Vec3> tween::To(Ref<Object>, Getter<Vec3>, Setter<Vec3>, Vec3, float);
template TweenOf<Quat> tween::To(Ref<Object>, Getter<Quat>, Setter<Quat>, Quat, float);
template TweenOf<Color> tween::To(Ref<Object>, Getter<Color>, Setter<Color>, Color, float);

}  // namespace engine
