#pragma once

#include <array>

namespace Engine {

/// How a movement spreads over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    OutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuint,
    InOutExpo,
    InBack,
    OutBack,
    OutBounce,
};

constexpr auto NamesOf(Ease /*ease*/) {
    return std::array{"Linear",     "InSine",   "OutSine",   "InOutSine", "OutQuad", "InCubic",  "OutCubic",
                      "InOutCubic", "OutQuint", "InOutExpo", "InBack",    "OutBack", "OutBounce"};
}

/// How far along the curve is at `t`, from 0 at 0 to 1 at 1. The "back" curves overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace Engine
