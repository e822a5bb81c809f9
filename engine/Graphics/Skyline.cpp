#include "engine/Graphics/Skyline.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <span>

namespace Engine {
namespace {

/// A cell that is roofed over is lost for good, which is worse than lying one row higher.
constexpr int LossWeight = 4;

}  // namespace

std::optional<Vector2Int> Skyline::Place(Vector2Int size) {
    const int side = static_cast<int>(_heights.size());
    std::optional<Vector2Int> best;
    int lowestCost = INT_MAX;
    for (int x = 0; x + size.x <= side; ++x) {
        const std::span<const int> below = std::span(_heights).subspan(x, size.x);
        const int y = std::ranges::max(below);
        const int lost = y * size.x - std::reduce(below.begin(), below.end());
        const int cost = y * size.x + LossWeight * lost;
        if (y + size.y > side || cost >= lowestCost) continue;
        best = {x, y};
        lowestCost = cost;
    }
    if (best) std::fill_n(_heights.begin() + best->x, size.x, best->y + size.y);
    return best;
}

bool Skyline::IsEmpty() const {
    return std::ranges::max(_heights) == 0;
}

void Skyline::Clear() {
    std::ranges::fill(_heights, 0);
}

}  // namespace Engine
