/*
 * Finds the box around a quad and cuts pieces out of upright ones. `Min` and `Max` allow for sides
 * that point either way. `Within` needs `IsUpright` to hold, as it ignores any lean and divides by
 * `right.x` and `up.y`.
 */
#include "engine/Graphics/ScreenQuad.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// A lean of fewer pixels than this cannot be seen.
constexpr float NegligibleLean = 0.01F;

}  // namespace

Vector2 ScreenQuad::Min() const {
    return {origin.x + std::min(right.x, 0.0F) + std::min(up.x, 0.0F),
            origin.y + std::min(right.y, 0.0F) + std::min(up.y, 0.0F)};
}

Vector2 ScreenQuad::Max() const {
    return {origin.x + std::max(right.x, 0.0F) + std::max(up.x, 0.0F),
            origin.y + std::max(right.y, 0.0F) + std::max(up.y, 0.0F)};
}

bool ScreenQuad::IsUpright() const {
    return std::abs(right.y) < NegligibleLean && std::abs(up.x) < NegligibleLean && right.x != 0 && up.y != 0;
}

ScreenQuad ScreenQuad::Within(Vector2 min, Vector2 max) const {
    const Vector2 from{std::max(min.x, Min().x), std::max(min.y, Min().y)};
    const Vector2 to{std::min(max.x, Max().x), std::min(max.y, Max().y)};
    const auto uvAt = [this](Vector2 point) {
        // Mirrored quads work too: with origin 100, right -100 and u from 0 to 1, x = 25 gives -75
        // / -100 = 0.75.
        return Vector2{uvFrom.x + (uvTo.x - uvFrom.x) * (point.x - origin.x) / right.x,
                       uvFrom.y + (uvTo.y - uvFrom.y) * (point.y - origin.y) / up.y};
    };
    return {from, {to.x - from.x, 0}, {0, to.y - from.y}, uvAt(from), uvAt(to), tint, state};
}

}  // namespace Engine
