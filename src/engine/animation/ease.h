#pragma once

namespace pellowin {

/// How a change is spread over its time. `In` starts slowly, `Out` ends slowly.
enum class Ease {
    // clang-format off
    Linear,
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

/// How far the change has come after the share `t` of its time: exactly 0 and 1 at the ends, perhaps beyond between.
float Eased(Ease ease, float t);

}  // namespace pellowin
