/*
 * Creates pictures, copies them into a transparent frame and encodes them with libpng.
 */
#include "engine/Graphics/Bitmap.h"

#include <algorithm>

#include <png.h>

namespace Engine {

// Negative sizes become 0, and the pixel count uses the members already clamped.
Bitmap::Bitmap(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<std::size_t>(_width) * _height) {}

Bitmap Bitmap::Framed() const {
    Bitmap framed(_width + 2, _height + 2);
    // Without the test of the width, a picture with no columns would index an empty vector.
    for (int y = 0; y < _height && _width > 0; ++y) std::copy_n(&At(0, y), _width, &framed.At(1, y + 1));
    return framed;
}

std::vector<std::uint8_t> Bitmap::EncodeToPng() const {
    if (_pixels.empty()) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = _width;
    image.height = _height;
    image.format = PNG_FORMAT_RGBA;

    // An upper bound for the file; the call below replaces it with the real length.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> file(length);
    // A negative stride tells libpng that the bottom row comes first in memory.
    const int bottomUpStride = -_width * static_cast<int>(sizeof(Pixel));
    if (png_image_write_to_memory(&image, file.data(), &length, 0, _pixels.data(), bottomUpStride, nullptr) == 0) {
        return {};
    }
    file.resize(length);
    return file;
}

}  // namespace Engine
