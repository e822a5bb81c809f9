#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Math.h"

namespace Engine {

/// Packs rectangles into a square of cells from the bottom up, knowing only how high each column is filled.
class Skyline {
public:
    explicit Skyline(int side) : _heights(static_cast<std::size_t>(side)) {}

    /// Takes the room for a rectangle and answers its bottom left; none when it fits nowhere.
    std::optional<Vector2Int> Place(Vector2Int size);
    bool IsEmpty() const;
    void Clear();

private:
    std::vector<int> _heights;
};

}  // namespace Engine
