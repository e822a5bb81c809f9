/*
 * Holds pixels in memory and derives what baking needs from them: the visible bounds, a picture of
 * half the size, and a zstd frame. None of these changes the picture itself.
 */
#include "tools/bake-art/Picture.h"

#include <algorithm>
#include <stdexcept>

#include <zstd.h>

namespace BakeArt {
namespace {

// Also the last channel, so loops up to and including it cover all four.
constexpr int Alpha = 3;
constexpr int CompressionLevel = 3;

}  // namespace

Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

// Right and bottom are exclusive, so a lone pixel at (5, 3) gives {5, 3, 1, 1}. If nothing is
// visible, right stays 0.
std::optional<Box> Picture::VisibleBox() const {
    int left = _width;
    int top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y)[Alpha] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return std::nullopt;
    return Box{left, top, right - left, bottom - top};
}

// Odd sizes round up: 5 columns become 3, and the last one is averaged with itself. Premultiplied
// colours keep transparent pixels from tinting the edges.
Picture Picture::Halved() const {
    Picture half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        const int top = 2 * y;
        const int bottom = std::min(top + 1, _height - 1);
        for (int x = 0; x < half._width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, _width - 1);
            for (int c = 0; c <= Alpha; ++c) {
                const int sum = At(left, top)[c] + At(right, top)[c] + At(left, bottom)[c] + At(right, bottom)[c];
                half.At(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::vector<char> Picture::Compressed() const {
    std::vector<Pixel> rows;
    rows.reserve(_pixels.size());
    // Stored bottom row first, the reverse of the order in memory.
    for (int y = _height - 1; y >= 0; --y) rows.insert(rows.end(), &At(0, y), &At(0, y) + _width);

    const std::size_t byteCount = rows.size() * sizeof(Pixel);
    std::vector<char> frame(ZSTD_compressBound(byteCount));
    const std::size_t length = ZSTD_compress(frame.data(), frame.size(), rows.data(), byteCount, CompressionLevel);
    // The result is either a length or an error code, so it must be tested before use.
    if (ZSTD_isError(length) != 0) throw std::runtime_error(ZSTD_getErrorName(length));
    frame.resize(length);
    return frame;
}

}  // namespace BakeArt
