#pragma once

namespace engine {

// The curves a tween can follow from its start value (0) to its end value (1).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The default curve of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

class Easing {
public:
    // Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1 for every curve. Back and
    // elastic curves leave [0, 1] on the way.
    static float Evaluate(Ease ease, float t);
    static constexpr float kBackOvershoot = 1.70158f;
};

}  // namespace engine
