/*
 * Computes easing curves from a few that start slowly, which `Out` and `InOut` mirror into the
 * rest. `Evaluate` settles both ends first, so a curve need not be exact there.
 */
#include "engine/Motion/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quint(float t) {
    return Cubic(t) * Quad(t);
}

float Expo(float t) {
    constexpr float Doublings = 10;
    // At 0 this would give about 0.001 rather than 0.
    return std::exp2(Doublings * (t - 1));
}

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158F;
    // Dips below 0 on the way: at 0.5 it is about -0.088.
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A fall and three rebounds, each half as long as the one before and so a quarter as high.
float Bounce(float t) {
    constexpr float Falls = 2.75F;
    float sinceTop = t * Falls;
    float halfArc = 1;
    // Time is measured from the top of each arc and is negative while rising. For `t` = 0.5, 1.375
    // becomes -0.125 in an arc of half-length 0.5, giving 1 - 0.25 + 0.0156, about 0.766.
    while (sinceTop > halfArc && halfArc > 0.2F) {
        sinceTop -= halfArc * 1.5F;
        halfArc /= 2;
    }
    return 1 - Quad(halfArc) + Quad(sinceTop);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // Both halves meet at 0.5.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return Out(Sine, t);
        case Ease::InOutSine:
            return InOut(Sine, t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::InOutCubic:
            return InOut(Cubic, t);
        case Ease::OutQuint:
            return Out(Quint, t);
        case Ease::InOutExpo:
            return InOut(Expo, t);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::OutBounce:
            // Already ends with its rebounds, so it is not mirrored.
            return Bounce(t);
    }
    return t;
}

}  // namespace Engine
