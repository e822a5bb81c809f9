#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace BakeArt {

/// A rectangle of whole pixels, with y down as in the drawing.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied RGBA pixels, the top row first.
class Picture {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Picture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    /// The smallest box around everything visible, or none for an empty picture.
    std::optional<Box> VisibleBox() const;
    Picture Halved() const;

    /// The picture as a baked sheet stores it.
    std::vector<char> Compressed() const;

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace BakeArt
