#pragma once

#include <span>

#include "engine/Text/FontFace.h"
#include "engine/Text/RichText.h"

namespace Engine {

class Font;

/// A text turned into glyphs, ready to be broken into lines of any width. Lengths are in ems.
class ShapedText {
public:
    /// How far bold glyphs grow all round.
    static constexpr float BoldGrowth = 0.018F;

    struct Glyph : ShapedGlyph {
        const Font* font = nullptr;
        bool isSpace = false;
        bool endsParagraph = false;
        bool mayStartLine = false;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;  ///< Without the spaces at its end.
        bool splitsWord = false;
    };

    ShapedText() = default;
    ShapedText(const RichText& text, const Font& font);

    std::span<const Glyph> Glyphs() const { return _glyphs; }
    /// Replaces `lines` with the text broken so that none is wider than `width`, as far as single glyphs allow.
    void Wrap(float width, PooledVector<Line>& lines) const;

private:
    Line FitLine(std::size_t first, float width) const;

    PooledVector<Glyph> _glyphs;
};

}  // namespace Engine
