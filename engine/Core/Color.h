#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A colour with straight alpha, each channel from 0 to 1; opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

/// Colours spread evenly from 0 to 1.
struct Gradient {
    std::vector<Color> colors;

    /// White when there are no colours.
    Color At(float t) const;
    bool operator==(const Gradient&) const = default;
};

}  // namespace Engine
