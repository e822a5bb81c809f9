#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

/// A point or a direction; y is up.
struct Vector2 {
    float x = 0;
    float y = 0;

    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// The unit vector, or zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Length();
        return length > 1e-5F ? *this / length : Vector2{};
    }

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr Vector2 operator*(float factor, Vector2 vector) {
    return vector * factor;
}

/// A cell or a size in whole numbers.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;
    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

/// An upright rectangle between its lower left and upper right corners.
struct Rect {
    Vector2 min;
    Vector2 max;

    constexpr Vector2 Size() const { return max - min; }
    constexpr Vector2 Center() const { return (min + max) / 2; }
    constexpr bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

/// From `a` at 0 to `b` at 1, and beyond them outside that range.
template <class T>
constexpr T Lerp(T a, T b, float t) {
    return a + (b - a) * t;
}

/// The nearest integer; halves go to the even one.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// One step of at most `maxStep`, landing on the target when it is that near.
inline Vector2 MoveTowards(Vector2 from, Vector2 target, float maxStep) {
    const float distance = Distance(from, target);
    return distance <= maxStep || distance == 0 ? target : from + (target - from) * (maxStep / distance);
}

}  // namespace Engine
