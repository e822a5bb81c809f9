/*
 * Keeps sets of screen tiles as bits, a word to a row, and maps pixels to tiles and back.
 * `TileGrid` picks a tile size that fits the screen into a `TileMask`, whose methods then work on
 * whole rows with one mask from `Columns`.
 */
#include "engine/Graphics/TileMask.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {
namespace {

/// Software renderers shade blocks of this many pixels a side; a cut through one would shade it twice.
constexpr int ShadingBlock = 4;

// Columns 2 to 4 shift the full word right by 61, which leaves three ones, and then left by 2,
// which gives 0b11100. Starting from a full word keeps both shifts below 64 even for a block of
// all 64 columns.
std::uint64_t Columns(const TileBlock& block) {
    return ~std::uint64_t{0} >> (TileMask::Side - 1 - (block.lastColumn - block.firstColumn)) << block.firstColumn;
}

}  // namespace

void TileMask::Add(const TileBlock& block) {
    for (int row = block.firstRow; row <= block.lastRow; ++row) _rows[row] |= Columns(block);
}

bool TileMask::HasAll(const TileBlock& block) const {
    return std::all_of(_rows.begin() + block.firstRow, _rows.begin() + block.lastRow + 1,
                       [columns = Columns(block)](std::uint64_t row) { return (row & columns) == columns; });
}

bool TileMask::HasAny(const TileBlock& block) const {
    return std::any_of(_rows.begin() + block.firstRow, _rows.begin() + block.lastRow + 1,
                       [columns = Columns(block)](std::uint64_t row) { return (row & columns) != 0; });
}

// Takes the first run of set tiles in the row, then goes down while the rows below have that whole
// run. Rows 0b0110 and 0b1110 give columns 1 and 2 of both, and leave 0b1000 in the second.
TileBlock TileMask::TakeBlock(int row) {
    const int first = std::countr_zero(_rows[row]);
    TileBlock block{first, row, first + std::countr_one(_rows[row] >> first) - 1, row};
    const std::uint64_t columns = Columns(block);
    for (; row < Side && (_rows[row] & columns) == columns; ++row) {
        _rows[row] &= ~columns;
        block.lastRow = row;
    }
    return block;
}

// Rounds up to a multiple of the shading block, so that 64 tiles always span the longer side. For
// 1920 pixels, 1920 / 256 + 1 is 8, so tiles are 32 pixels wide and 60 of them suffice.
TileGrid::TileGrid(int width, int height)
    : _width(width),
      _height(height),
      _tileSize((std::max(width, height) / (TileMask::Side * ShadingBlock) + 1) * ShadingBlock) {}

// Pixels beyond the screen are clamped to its edge, so a quad wholly outside still yields border
// tiles. With tiles of 32, a right edge at 64 ends in column 1, and one at 64.5 in column 2. The
// outer maximum keeps a quad without width from ending before it starts.
TileBlock TileGrid::Under(const ScreenQuad& quad) const {
    const auto tile = [this](float pixel, int limit) {
        return static_cast<int>(std::clamp(pixel, 0.0F, static_cast<float>(limit - 1))) / _tileSize;
    };
    const Vector2 min = quad.Min();
    const Vector2 max = quad.Max();
    // An edge that lies on a tile's border does not reach into the next tile.
    return {tile(min.x, _width), tile(min.y, _height), tile(std::max(min.x, std::ceil(max.x) - 1), _width),
            tile(std::max(min.y, std::ceil(max.y) - 1), _height)};
}

Vector2 TileGrid::Min(const TileBlock& block) const {
    return {static_cast<float>(block.firstColumn * _tileSize), static_cast<float>(block.firstRow * _tileSize)};
}

Vector2 TileGrid::Max(const TileBlock& block) const {
    return {static_cast<float>(std::min((block.lastColumn + 1) * _tileSize, _width)),
            static_cast<float>(std::min((block.lastRow + 1) * _tileSize, _height))};
}

}  // namespace Engine
