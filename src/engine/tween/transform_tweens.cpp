/*
 * Builds tweens that write to a Transform. Simple moves give To or Property a getter, a setter and
 * an end value. Jumps, spins, punches and shakes go through Around, which runs a progress from 0
 * to 1 and computes each value from the remembered start, so errors do not add up from frame to
 * frame. The lambdas hold the transform by reference and pass it as owner too, so they must not
 * run once it is gone.
 */
#include "engine/math/perlin_noise.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace engine::tween {
namespace {

/// Calls `show(start, progress)`, where `start` is what `get` gave when the tween began.
template <class Get, class Show>
Tween Around(Transform& transform, Get get, float seconds, Show show) {
    // Shared, because `begin` writes it and the setter reads it, each from its own copy of the
    // pointer.
    const auto start = std::make_shared<std::decay_t<std::invoke_result_t<Get, Transform&>>>();
    // Doubles as the getter of the progress: it is asked when the tween begins, stores the start
    // value then, and reports 0 as the place to start from.
    const auto begin = [&transform, get, start] {
        *start = std::invoke(get, transform);
        return 0.0f;
    };
    return To<float>(
        &transform, begin, [start, show](float progress) { show(*start, progress); }, 1, seconds);
}

/// Half waves to either side in turn, each lower than the one before; the first reaches 1.
auto PunchWave(float seconds, int vibrato, float elasticity) {
    // A whole number of half waves, at least one, makes the wave end at zero.
    const float swings = std::max(1, RoundToInt(vibrato * seconds));
    return [swings, elasticity = Clamp01(elasticity)](float progress) {
        // A vibrato of 10 over 0.5 s gives 5 half waves with heights 1, 0.8, 0.6, 0.4 and 0.2. At
        // progress 1 the second factor is exactly 0, so the value ends on its start.
        const float wave = std::sin(progress * swings * Pi) * (1 - std::floor(progress * swings) / swings);
        // Elasticity scales the swings to the far side: at 0 there are none, at 1 they are as
        // strong as the others.
        return wave < 0 ? wave * elasticity : wave;
    };
}

}  // namespace

TweenOf<Vec3> Move(Transform& transform, Vec3 end, float seconds) {
    return To<Vec3>(
        &transform, [&transform] { return transform.Position(); },
        [&transform](Vec3 position) { transform.SetPosition(position); }, end, seconds);
}

TweenOf<Vec3> LocalMove(Transform& transform, Vec3 end, float seconds) {
    return To<Vec3>(
        &transform, [&transform] { return transform.LocalPosition(); },
        [&transform](Vec3 position) { transform.SetLocalPosition(position); }, end, seconds);
}

TweenOf<float> LocalMoveX(Transform& transform, float end, float seconds) {
    const auto set = [&transform](float x) {
        // Read again at each step, so that y and z may be changed by something else meanwhile.
        const Vec3 position = transform.LocalPosition();
        transform.SetLocalPosition({x, position.y, position.z});
    };
    return To<float>(
        &transform, [&transform] { return transform.LocalPosition().x; }, set, end, seconds);
}

Tween Jump(Transform& transform, Vec3 end, float height, float seconds) {
    const auto show = [&transform, end, height](Vec3 start, float t) {
        // The parabola is 0 at both ends and reaches `height` at t = 0.5; at 0.25 it stands at
        // three quarters of it.
        transform.SetPosition(LerpUnclamped(start, end, t) + axis::Up * (4 * height * t * (1 - t)));
    };
    // Linear, since another ease would move the top of the jump away from half time.
    return Around(transform, &Transform::Position, seconds, show).SetEase(Ease::Linear);
}

TweenOf<Vec3> Scale(Transform& transform, Vec3 end, float seconds) {
    return To<Vec3>(
        &transform, [&transform] { return transform.LocalScale(); },
        [&transform](Vec3 scale) { transform.SetLocalScale(scale); }, end, seconds);
}

Tween PopIn(Transform& transform, float seconds) {
    // The scale at the time of this call becomes the end value, so the transform must have its
    // full size now, not be halfway through another scaling.
    return Scale(transform, transform.LocalScale(), seconds).From(Vec3(0)).SetEase(Ease::OutElastic);
}

TweenOf<Quat> Rotate(Transform& transform, Quat end, float seconds) {
    return Property(transform, &Transform::Rotation, &Transform::SetRotation, end, seconds);
}

TweenOf<Quat> LocalRotate(Transform& transform, Quat end, float seconds) {
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, end, seconds);
}

TweenOf<Quat> LookAt(Transform& transform, Vec3 point, float seconds) {
    // The direction is worked out once, here; if the transform moves during the tween, the target
    // rotation does not follow.
    return Rotate(transform, LookRotation(point - transform.Position()), seconds);
}

Tween Spin(Transform& transform, Vec3 degrees, float seconds) {
    return Around(transform, &Transform::LocalRotation, seconds, [&transform, degrees](Quat start, float t) {
        // Scales the angles instead of blending two rotations, so that full turns survive: with
        // 720 degrees, t = 0.25 is a half turn and t = 1 two whole ones.
        transform.SetLocalRotation(start * FromEuler(degrees * t));
    });
}

Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The number of swings is fixed here from `seconds`, so a duration changed later stretches the
    // swings and does not add more.
    const auto show = [&transform, punch, wave = PunchWave(seconds, vibrato, elasticity)](
                          Vec3 start, float t) { transform.SetLocalScale(start + punch * wave(t)); };
    // The wave already has its shape; an ease on top would crowd the swings together.
    return Around(transform, &Transform::LocalScale, seconds, show).SetEase(Ease::Linear);
}

Tween PunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const auto show = [&transform, punch, wave = PunchWave(seconds, vibrato, elasticity)](
                          Vec3 start, float t) { transform.SetLocalPosition(start + punch * wave(t)); };
    return Around(transform, &Transform::LocalPosition, seconds, show).SetEase(Ease::Linear);
}

Tween PunchRotation(Transform& transform, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    const auto show = [&transform, degrees, wave = PunchWave(seconds, vibrato, elasticity)](Quat start,
                                                                                            float t) {
        // The wave scales the angles before they become a rotation, so a negative value turns the
        // other way, and 0 gives back the start.
        transform.SetLocalRotation(start * FromEuler(degrees * wave(t)));
    };
    return Around(transform, &Transform::LocalRotation, seconds, show).SetEase(Ease::Linear);
}

Tween Shake(Transform& transform, Vec3 strength, float seconds, int vibrato) {
    // Noise, not the random source: a shake must not change what the game draws next.
    const auto show = [&transform, strength, length = vibrato * seconds](Vec3 start, float t) {
        // The second coordinate differs for each axis, or all three would move in step.
        const Vec3 noise(PerlinNoise(t * length, 0), PerlinNoise(t * length, 7), PerlinNoise(t * length, 13));
        // A noise value of 0.5 gives no offset and 0.75 the full strength. The last factor fades
        // the shake out, so that it ends exactly at the start position.
        transform.SetLocalPosition(start + strength * (noise * 4.0f - 2.0f) * (1 - t));
    };
    return Around(transform, &Transform::LocalPosition, seconds, show).SetEase(Ease::Linear);
}

}  // namespace engine::tween
