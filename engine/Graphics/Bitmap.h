#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Core/Math.h"

namespace Engine {

/// A colour as the graphics processor stores it: a byte per channel, already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool IsOpaque() const { return a == UINT8_MAX; }
    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Rect ToRect() const { return {Vector2Int{x, y}.ToVector2(), Vector2Int{x + width, y + height}.ToVector2()}; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory, the bottom row first. It starts out transparent.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// The same picture inside a transparent frame one pixel wide.
    Bitmap Framed() const;

    /// The bytes of a PNG file; none for a picture without pixels.
    std::vector<std::uint8_t> EncodeToPng() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
