#pragma once

#include "engine/Core/Math.h"

namespace Engine {

class Node;
class Reader;

enum class Axis { X, Y };

constexpr float Along(const Vector2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

constexpr void SetAlong(Vector2& vector, Axis axis, float value) {
    (axis == Axis::X ? vector.x : vector.y) = value;
}

/// The part of its parent that a rectangle is pinned to, from (0, 0) at the lower left to (1, 1).
struct Anchors {
    Vector2 min{0.5F, 0.5F};
    Vector2 max{0.5F, 0.5F};
    Vector2 pivot{0.5F, 0.5F};
    /// Whether the corners were given as numbers, and so may span the parent even while they coincide.
    bool isCustom = false;

    bool Spans(Axis axis) const { return isCustom || Along(min, axis) != Along(max, axis); }
    /// A name such as `top-left` or `fill`, which also sets the pivot; or `[left, bottom, right, top]`.
    void Read(const Node& node, Reader& reader);
};

/// Room left free inside the four sides of a rectangle.
struct Insets {
    Vector2 before;  ///< Left and bottom.
    Vector2 after;   ///< Right and top.

    Vector2 Total() const { return before + after; }
    Rect Inside(const Rect& outer) const { return {outer.min + before, outer.max - after}; }
    /// One number, `[sides, ends]` or `[left, bottom, right, top]`.
    void Read(const Node& node, Reader& reader);
};

}  // namespace Engine
