/*
 * Classes each cell of a texture by its alpha, and tells what the cells under a range of texture
 * coordinates hold together. Record fills the cells that a picture covers, and Between reads them.
 * The kinds are bits, so joining cells with OR gives Mixed as soon as an empty one meets a solid
 * one.
 */
#include "engine/Graphics/Coverage.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr std::uint8_t FullAlpha = 255;

int CellsFor(int pixels) {
    // Rounds up, so a partial cell at the end still counts: 20 pixels take 3 cells.
    return (pixels + Coverage::CellSize - 1) / Coverage::CellSize;
}

Coverage::Kind Classify(const Bitmap& picture, int left, int bottom) {
    const int right = std::min(left + Coverage::CellSize, picture.Width());
    const int top = std::min(bottom + Coverage::CellSize, picture.Height());
    std::uint8_t inAny = 0;
    std::uint8_t inAll = FullAlpha;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // The OR stays 0 only if every alpha is 0, and the AND stays 255 only if every alpha
            // is 255. Alphas 0 and 255 together give 255 and 0, hence Mixed.
            inAny |= picture.At(x, y).a;
            inAll &= picture.At(x, y).a;
        }
    }
    if (inAny == 0) return Coverage::Kind::Empty;
    return inAll == FullAlpha ? Coverage::Kind::Solid : Coverage::Kind::Mixed;
}

/// The first and last cell along one axis, with the pixel on either side that filtering blends in.
std::pair<int, int> CellRange(float from, float to, int pixels) {
    const auto cell = [pixels](float coordinate, int margin) {
        // On 64 pixels, 0.5 is pixel 32, so the margins reach pixels 31 and 33, in cells 3 and 4.
        const int pixel = static_cast<int>(coordinate * static_cast<float>(pixels)) + margin;
        return std::clamp(pixel, 0, pixels - 1) / Coverage::CellSize;
    };
    return {cell(std::min(from, to), -1), cell(std::max(from, to), 1)};
}

}  // namespace

Coverage::Coverage(int width, int height)
    : _width(width),
      _height(height),
      _columns(CellsFor(width)),
      _cells(static_cast<std::size_t>(_columns) * CellsFor(height), Kind::Mixed) {}

void Coverage::Record(const Bitmap& picture, int x, int y) {
    for (int bottom = 0; bottom < picture.Height(); bottom += CellSize) {
        for (int left = 0; left < picture.Width(); left += CellSize) {
            // A partial cell at the picture's right or top edge is judged by the picture's pixels
            // alone.
            _cells[(y + bottom) / CellSize * _columns + (x + left) / CellSize] = Classify(picture, left, bottom);
        }
    }
}

Coverage::Kind Coverage::Between(float u0, float v0, float u1, float v1) const {
    const auto [firstColumn, lastColumn] = CellRange(u0, u1, _width);
    const auto [firstRow, lastRow] = CellRange(v0, v1, _height);
    std::uint8_t found = 0;
    // Once Mixed is found, no further cell can change the answer.
    for (int row = firstRow; row <= lastRow && Kind{found} != Kind::Mixed; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            found |= static_cast<std::uint8_t>(_cells[row * _columns + column]);
        }
    }
    return Kind{found};
}

}  // namespace Engine
