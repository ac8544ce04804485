#pragma once

namespace engine {

/// How a movement spends its time: `In` starts gently, `Out` ends gently, `InOut` does both.
enum class Ease {
    // clang-format off
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// With it, the back eases overshoot by a tenth.
inline constexpr float DefaultEaseAmplitude = 1.70158f;

/// The share of the way after the share `t` of the time: exactly 0 up to 0 and exactly 1 from 1 on.
/// `amplitude` sets how far the elastic and back eases swing out.
float Eased(Ease ease, float t, float amplitude = DefaultEaseAmplitude);

}  // namespace engine
