/*
 * Computes every ease from its `In` form alone. `Eased` settles the ends and the linear case
 * first, then mirrors `EaseIn` for the `Out` and `InOut` forms, so a new family needs one formula
 * here and three neighbouring values in `Ease`.
 */
#include "engine/math/ease.h"

#include "engine/math/math.h"

namespace engine {
namespace {

float Elastic(float t, float amplitude) {
    constexpr float Period = 0.3f;
    // Below 1, the arcsine would have no answer. The phase makes the sine 1 / amplitude at `t` =
    // 1, so the swing ends on exactly the full way.
    amplitude = std::max(amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return amplitude * std::exp2(10 * (t - 1)) * std::sin((1 - t) * 2 * Pi / Period + Pi - phase);
}

/// Four hops, each a parabola a quarter as high as the one after it.
float Bounce(float t) {
    // Runs backwards: `x` falls from 2.75 to 0 as `t` rises, so the highest hop comes last.
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float top, float height) { return height - (x - top) * (x - top); };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.25f);
    if (x < 2.5f) return hop(2.25f, 0.0625f);
    return hop(2.625f, 0.015625f);
}

[[gnu::always_inline]] inline float EaseIn(Ease ease, float t, float amplitude) {
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return Elastic(t, amplitude);
        // Negative until `t` passes amplitude / (amplitude + 1), about 0.63 by default: this is
        // the swing backwards.
        case Ease::InBack: return t * t * ((amplitude + 1) * t - amplitude);
        case Ease::InBounce: return Bounce(t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t, float amplitude) {
    // Written as a negation so that NaN gives 0 too.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // The eases come in threes, and the second and third are mirror images of the first.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    // `InOutCubic` is 10 and `InSine` 2, so its form is 8 % 3 = 2 and its `In` ease is 8,
    // `InCubic`.
    const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(in, t, amplitude);
    if (form == 1) return 1 - EaseIn(in, 1 - t, amplitude);
    return t < 0.5f ? EaseIn(in, 2 * t, amplitude) / 2 : 1 - EaseIn(in, 2 - 2 * t, amplitude) / 2;
}

}  // namespace engine
