#pragma once

#include "engine/Core/Math.h"

namespace Engine {

/// Maps one flat space into another: where its two axes and its origin land.
struct Transform {
    Vector2 right{1, 0};
    Vector2 up{0, 1};
    Vector2 origin;

    /// Scales, turns anticlockwise, then moves.
    static Transform From(Vector2 position, float degrees, Vector2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cosine = std::cos(Radians(degrees));
        const float sine = std::sin(Radians(degrees));
        return {Vector2{cosine, sine} * scale.x, Vector2{-sine, cosine} * scale.y, position};
    }

    constexpr Vector2 Direction(Vector2 direction) const { return right * direction.x + up * direction.y; }
    constexpr Vector2 Point(Vector2 point) const { return origin + Direction(point); }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {Direction(inner.right), Direction(inner.up), Point(inner.origin)};
    }

    /// The way back. A space squashed flat has none, and maps everything to its origin.
    constexpr Transform Inverse() const {
        const float determinant = right.x * up.y - right.y * up.x;
        if (determinant == 0) return {{}, {}, {}};
        const Transform turn{Vector2{up.y, -right.y} / determinant, Vector2{-up.x, right.x} / determinant, {}};
        return {turn.right, turn.up, -turn.Direction(origin)};
    }
};

}  // namespace Engine
