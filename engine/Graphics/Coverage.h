#pragma once

#include <cstdint>
#include <vector>

#include "engine/Graphics/Bitmap.h"

namespace Engine {

/// A coarse map of where a texture is empty and where it is solid, so that neither empty parts nor whatever lies
/// behind solid ones need be drawn.
class Coverage {
public:
    enum class Kind : std::uint8_t { Empty = 1, Solid = 2, Mixed = Empty | Solid };

    static constexpr int CellSize = 8;

    /// Everything counts as mixed until it is recorded.
    Coverage(int width, int height);

    /// Notes a picture written with its bottom left at a corner of a cell.
    void Record(const Bitmap& picture, int x, int y);

    /// What filtering can meet between two texture coordinates, given in either order.
    Kind Between(float u0, float v0, float u1, float v1) const;

private:
    int _width;
    int _height;
    int _columns;
    std::vector<Kind> _cells;
};

}  // namespace Engine
