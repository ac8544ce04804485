/*
 * Builds a tween from settings in content and keeps it for replaying. `GetTween` is the hub: it
 * returns the live tween, or has `MakeTween` choose the target's part by `kind`, applies the
 * settings and leaves the result rewound. Kinds with a start and an end go through `Between`,
 * which handles their values as `Vec4`, so that the same fields serve floats, vectors and colours.
 * Duration, ease, loops and the like are read when a tween is made, so later changes to them wait
 * for the next one.
 */
#include "engine/tween/tween_animation.h"

#include <cstring>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/rect_transform.h"

namespace engine {
namespace {

// Undoes `Widened`: a float comes from x, a colour from all four numbers, and a shorter vector
// drops the rest.
template <class T>
T Narrowed(Vec4 value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        return T(value);
    }
}

template <class T>
Vec4 Widened(const T& value) {
    Vec4 wide{0};
    // Copies the leading floats and leaves the others 0, so 0.5 becomes (0.5, 0, 0, 0). `T` must
    // be plain floats in x, y, z, w order and no larger than a `Vec4`.
    std::memcpy(&wide.x, &value, sizeof(T));
    return wide;
}

/// Each in -180..180, so that a small tilt to the left is not nearly a whole turn to the right.
Vec3 SignedAngles(const Transform& transform) {
    // 350 becomes 530, then 170, then -10. Exactly 180 comes out as -180.
    return glm::mod(transform.LocalEulerAngles() + 180.0f, 360.0f) - 180.0f;
}

}  // namespace

void TweenAnimation::Amount::ReadContent(const Node& node, Loader&) {
    if (node.IsNumber()) {
        value = Vec4(node.AsFloat());
    } else if (node.IsList()) {
        // The 1 stays in place when a list has only three numbers, which makes a colour without an
        // alpha opaque.
        value = {0, 0, 0, 1};
        // The count is held to 2..4, since `value` has room for four floats and no more.
        node.AsFloats({&value.x, Clamp<std::size_t>(node.items.size(), 2, 4)});
    } else {
        value = Widened(Loader::ReadColor(node));
    }
}

// `_tween` and `_ownValue` are left out on purpose of the description: a cloned component must
// make its own tween and read its own target.
void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    type.Alias("tween");
    type.Field("kind", &TweenAnimation::kind).Required();
    type.Field("target", &TweenAnimation::target);
    type.Field("from", &TweenAnimation::from);
    type.Field("to", &TweenAnimation::to);
    type.Field("duration", &TweenAnimation::duration);
    type.Field("delay", &TweenAnimation::delay);
    type.Field("ease", &TweenAnimation::ease);
    type.Field("curve", &TweenAnimation::curve);
    type.Field("loops", &TweenAnimation::loops);
    type.Field("loopType", &TweenAnimation::loopType);
    type.Field("relative", &TweenAnimation::relative);
    type.Field("unscaled", &TweenAnimation::unscaled);
    type.Field("autoPlay", &TweenAnimation::autoPlay);
    type.Field("fromHere", &TweenAnimation::fromHere);
    type.Field("vibrato", &TweenAnimation::vibrato);
    type.Field("elasticity", &TweenAnimation::elasticity);
    type.Field("onComplete", &TweenAnimation::onComplete);
    type.Method("Restart", &TweenAnimation::Restart);
    type.Method("Play", &TweenAnimation::Play);
    type.Method("Pause", &TweenAnimation::Pause);
    type.Method("Rewind", &TweenAnimation::Rewind);
    type.Method("Complete", &TweenAnimation::Complete);
    type.Method("Kill", &TweenAnimation::Kill);
}

void TweenAnimation::OnCreate() {
    // Making the tween is what shows `from`, through `Between`, even if nothing plays yet.
    if (from) GetTween();
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

void TweenAnimation::OnDestroy() {
    // The tween belongs to the target's part, which can be on another object and outlive this
    // component, so it has to be ended here.
    Kill();
}

Tween TweenAnimation::Restart() {
    // Both steps are needed: a live tween would be reused by `GetTween`, and a remembered value
    // would be reused by `Between`.
    if (fromHere) {
        Kill();
        _ownValue.reset();
    }
    GetTween().Restart();
    return _tween;
}

void TweenAnimation::Play() {
    GetTween().Play();
}

void TweenAnimation::Pause() {
    // Goes to the handle directly, since making a tween just to pause it would be pointless. An
    // empty handle ignores the call.
    _tween.Pause();
}

void TweenAnimation::Rewind() {
    GetTween().Rewind();
}

void TweenAnimation::Complete() {
    GetTween().Complete();
}

void TweenAnimation::Kill() {
    _tween.Kill();
}

void TweenAnimation::SetUnscaled(bool value) {
    // The field serves tweens made later, the call below the one that is live.
    unscaled = value;
    _tween.Unscaled(value);
}

Tween TweenAnimation::GetTween() {
    if (_tween.IsActive()) return _tween;
    // `KeepAlive` lets a completed tween be found active here and played again, instead of being
    // built anew for each restart.
    _tween = MakeTween().SetDelay(delay).SetLoops(loops, loopType).Unscaled(unscaled).KeepAlive();
    // A new tween would play from the next step on; rewinding puts it at rest until someone asks
    // for it.
    _tween.OnComplete({this, [this] { onComplete.Invoke(); }}).Rewind();
    return _tween;
}

Tween TweenAnimation::MakeTween() {
    Transform& transform = Target().GetTransform();
    // For the punches and the shake, a missing `to` means no swing at all. These kinds use neither
    // `from`, `ease`, `curve` nor `relative`.
    const Vec3 swing = to.value_or(Amount()).value;
    switch (kind) {
        case Kind::Scale: return Between(transform, &Transform::LocalScale, &Transform::SetLocalScale);
        case Kind::Move: return Between(transform, &Transform::LocalPosition, &Transform::SetLocalPosition);
        case Kind::Rotate: return Between(transform, SignedAngles, &Transform::SetLocalEulerAngles);
        case Kind::AnchoredMove:
            return Between(*Target().GetComponent<RectTransform>(), &RectTransform::AnchoredPosition,
                           &RectTransform::SetAnchoredPosition);
        case Kind::Fade:
            // A canvas group takes precedence, even if the target has a graphic as well.
            if (const auto group = Target().GetComponent<CanvasGroup>()) {
                return Between(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
            }
            return Between(*Target().GetComponent<Graphic>(), &Graphic::Alpha, &Graphic::SetAlpha);
        case Kind::Color:
            return Between(*Target().GetComponent<Graphic>(), &Graphic::GetColor, &Graphic::SetColor);
        case Kind::PunchScale: return tween::PunchScale(transform, swing, duration, vibrato, elasticity);
        case Kind::PunchPosition:
            return tween::PunchPosition(transform, swing, duration, vibrato, elasticity);
        case Kind::PunchRotation:
            return tween::PunchRotation(transform, swing, duration, vibrato, elasticity);
        case Kind::Shake: return tween::Shake(transform, swing, duration, vibrato);
    }
    return {};
}

// `get` and `set` may be member functions or free ones such as `SignedAngles`, since both are
// called through `std::invoke`.
template <class Part, class Get, class Set>
Tween TweenAnimation::Between(Part& part, Get get, Set set) {
    using T = std::invoke_result_t<Get, Part&>;
    // Remembered, because a tween that was killed halfway leaves the target somewhere else.
    if (!_ownValue) _ownValue = Widened(std::invoke(get, part));
    const auto valueOf = [this](const std::optional<Amount>& amount) {
        // With an own value of 100 and a `to` of 50, the end is 150 if `relative` and 50 if not; a
        // missing amount gives 100. The offset is already added here, so the tween itself is not
        // made `Relative`, which would add the start again.
        return Narrowed<T>(!amount ? *_ownValue : relative ? *_ownValue + amount->value : amount->value);
    };
    const T start = valueOf(from);
    const auto show = [&part, set](T value) { std::invoke(set, part, value); };
    // `tween::Value` sets nothing when it is made, so the start has to be shown by hand.
    if (from) show(start);
    return tween::Value<T>(part, start, valueOf(to), duration, show).SetEase(ease).SetEase(curve);
}

}  // namespace engine
