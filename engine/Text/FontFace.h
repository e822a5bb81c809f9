#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Pool.h"
#include "engine/Graphics/Bitmap.h"

namespace Engine {

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t index = 0;
    int character = 0;  ///< The first character of the text that it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// A glyph drawn in white, and where its bottom left lies from the pen, in pixels.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int bottom = 0;
};

/// An installed font file: the one place that speaks to Fontconfig, FreeType and HarfBuzz.
class FontFace {
public:
    /// Opens the font with a Fontconfig name such as "Quicksand:bold"; none when that family is not installed.
    static std::unique_ptr<FontFace> Open(const std::string& name);
    ~FontFace();

    bool HasGlyph(char32_t character) const;

    /// The height of a capital letter, in ems.
    float CapHeight() const;

    /// Shapes `count` characters of `text` from `first`, with the rest as their context.
    PooledVector<ShapedGlyph> Shape(std::u32string_view text, int first, int count) const;

    /// Draws a glyph `size` pixels to the em, its outline pushed outwards by `growth` ems (inwards if negative).
    GlyphPicture Draw(std::uint32_t glyph, int size, float growth) const;

private:
    struct Handles;

    explicit FontFace(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

}  // namespace Engine
