/*
 * Shapes a linear progress value into curves built from two pieces, Flip and Power. A start curve
 * is a plain power; a stop curve flips the input, raises it and flips the result back.
 */
#pragma once

/// Easing formulas for a `t` from 0 to 1. The higher the number, the gentler the start or the stop.
namespace Utils::SmoothT {

constexpr float Flip(float t) {
    return 1 - t;
}

constexpr float CrossFade(float a, float b, float t) {
    // From 10 to 20 at 0.25 this gives 7.5 + 5 = 12.5.
    return a * Flip(t) + b * t;
}

constexpr float Power(float t, int exponent) {
    // The exponent must not be negative, as the recursion ends only at 0.
    return exponent == 0 ? 1 : t * Power(t, exponent - 1);
}

constexpr float SmoothStart2(float t) {
    return Power(t, 2);
}

constexpr float SmoothStart3(float t) {
    return Power(t, 3);
}

constexpr float SmoothStart4(float t) {
    return Power(t, 4);
}

constexpr float SmoothStart5(float t) {
    return Power(t, 5);
}

constexpr float SmoothStop2(float t) {
    // At 0.25: 0.75 squared is 0.5625, flipped 0.4375.
    return Flip(Power(Flip(t), 2));
}

constexpr float SmoothStop3(float t) {
    return Flip(Power(Flip(t), 3));
}

constexpr float SmoothStop4(float t) {
    return Flip(Power(Flip(t), 4));
}

constexpr float SmoothStop5(float t) {
    return Flip(Power(Flip(t), 5));
}

constexpr float SmoothStop6(float t) {
    return Flip(Power(Flip(t), 6));
}

constexpr float SmoothStop7(float t) {
    return Flip(Power(Flip(t), 7));
}

}  // namespace Utils::SmoothT
