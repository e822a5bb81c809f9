#pragma once

#include <array>
#include <cstdint>

#include "engine/Graphics/ScreenQuad.h"

namespace Engine {

/// A block of screen tiles; the last column and row belong to it.
struct TileBlock {
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;
    int lastRow = 0;

    int Count() const { return (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1); }
};

/// A set of screen tiles, one machine word to a row.
class TileMask {
public:
    static constexpr int Side = 64;

    void Add(const TileBlock& block);
    bool HasAll(const TileBlock& block) const;
    bool HasAny(const TileBlock& block) const;

    /// Removes and returns a block, as wide and then as tall as possible, that starts in `row`, which must have a tile.
    TileBlock TakeBlock(int row);
    bool HasAnyInRow(int row) const { return _rows[row] != 0; }

private:
    std::array<std::uint64_t, Side> _rows{};
};

/// The screen cut into square tiles, few enough for a `TileMask`.
class TileGrid {
public:
    TileGrid(int width, int height);

    /// The tiles that a quad's box touches.
    TileBlock Under(const ScreenQuad& quad) const;

    /// The corners of a block in pixels, never beyond the screen.
    Vector2 Min(const TileBlock& block) const;
    Vector2 Max(const TileBlock& block) const;

private:
    int _width;
    int _height;
    int _tileSize;
};

}  // namespace Engine
