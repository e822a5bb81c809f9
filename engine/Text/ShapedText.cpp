/*
 * Shapes a text into one flat list of glyphs, then breaks that list into lines, which are ranges
 * of glyph indices. The constructor shapes each run of characters that share a font and notes on
 * every glyph what wrapping needs, so Wrap can run again for another width without shaping. Each
 * line starts where the one before it ended.
 */
#include "engine/Text/ShapedText.h"

#include <optional>

#include "engine/Text/Font.h"
#include "engine/Text/LineBreaks.h"

namespace Engine {
namespace {

/// A text given exactly its own width must not wrap because of rounding.
constexpr float WidthTolerance = 0.01F;

bool IsSpace(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

}  // namespace

ShapedText::ShapedText(const RichText& text, const Font& font) {
    const std::u32string_view characters = text.characters;
    const PooledVector<bool> breaks = FindLineBreaks(characters);
    for (int first = 0, end = 0; first < std::ssize(characters); first = end) {
        const Font& runFont = font.FontFor(characters[first]);
        while (end < std::ssize(characters) && &font.FontFor(characters[end]) == &runFont) ++end;

        for (const ShapedGlyph& shaped : runFont.Face().Shape(characters, first, end - first)) {
            const char32_t character = characters[shaped.character];
            // Several glyphs can stand for one character, and only the first of them may start a
            // line.
            const bool startsCharacter = _glyphs.empty() || _glyphs.back().character != shaped.character;
            Glyph& glyph = _glyphs.emplace_back(Glyph{shaped, &runFont, IsSpace(character), character == U'\n',
                                                      startsCharacter && breaks[shaped.character]});
            // The glyph grows on both sides, so it needs 2 * 0.018 = 0.036 ems more room.
            if (text.styles[shaped.character].isBold) glyph.advance += 2 * BoldGrowth;
        }
    }
}

void ShapedText::Wrap(float width, PooledVector<Line>& lines) const {
    lines.clear();
    for (std::size_t first = 0; first < _glyphs.size(); first = lines.back().end) {
        lines.push_back(FitLine(first, width));
    }
}

ShapedText::Line ShapedText::FitLine(std::size_t first, float width) const {
    Line line{first, first};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < _glyphs.size()) {
        const Glyph& glyph = _glyphs[line.end];
        if (glyph.mayStartLine && line.end > first) atLastBreak = line;
        pen += glyph.advance;
        if (!glyph.isSpace) {
            // The first glyph is taken however wide it is; an empty line would keep Wrap from ever
            // advancing.
            const bool overflows = pen > width + WidthTolerance && line.end > first;
            if (overflows) return atLastBreak.value_or(Line{first, line.end, line.width, true});
            // Spaces move the pen but not the width, so they may hang over the edge.
            line.width = pen;
        }
        ++line.end;
        if (glyph.endsParagraph) break;
    }
    return line;
}

}  // namespace Engine
