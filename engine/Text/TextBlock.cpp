/*
 * Holds a marked-up text and works out on demand what measuring and drawing need: first the parsed
 * text, then the shaped glyphs, then the lines. A new text drops the parsed and shaped forms, and
 * a new font revision drops only the shaping. The lines are a shared scratch list that every
 * measurement overwrites, so DrawGlyphs has to come straight after Fit. Glyphs and lines count in
 * ems, and the font size turns them into pixels.
 */
#include "engine/Text/TextBlock.h"

#include "engine/Data/AssetStore.h"
#include "engine/Graphics/DrawList.h"
#include "engine/Scene/Fields.h"
#include "engine/Text/Font.h"
#include "engine/Text/GlyphPainter.h"

namespace Engine {
namespace {

constexpr const char* DefaultFont = "fonts/body";
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.95F;

/// How much of the spare room goes before the text: none, half or all.
float ShareBefore(TextAlign align) {
    // Relies on the order of the enum: Left is 0, Center 1 and Right 2, which gives 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

void TextBlock::Describe(Fields& fields) {
    fields.Optional("text", _text);
    fields.Optional("font", _font);
    fields.Optional("fontSize", _fontSize);
    fields.Optional("minFontSize", _minFontSize);
    fields.Optional("align", _align);
    fields.Optional("wrap", _wrap);
    fields.Optional("lineSpacing", _lineSpacing);
}

void TextBlock::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _parsed.reset();
    _shapedAtRevision.reset();
}

float TextBlock::PreferredWidth(std::string_view text) const {
    // The other text is shaped for this call alone; _shaped stays as it is, but _lines is
    // overwritten.
    return WidestLine(ShapedText(RichText::Parse(text), GetFont()), Unlimited);
}

Vector2 TextBlock::PreferredSize(float width) const {
    // Has to come first, because it fills the _lines that are counted for the height.
    const float widest = WidestLine(Shaped(), width);
    return {widest, static_cast<float>(_lines.size()) * _lineSpacing * _fontSize};
}

void TextBlock::Draw(DrawList& list, const Rect& area, const Transform& toWorld, Color color) const {
    if (_text.empty() || color.a <= 0) return;
    const float fontSize = Fit(area.Size());
    // Moves the origin to the area's top left and makes one unit an em, which is why the size
    // below is divided by the font size too.
    const Transform emsToWorld = toWorld * Transform::From({area.min.x, area.max.y}, 0, {fontSize, fontSize});
    DrawGlyphs(list, area.Size() / fontSize, emsToWorld, color);
}

const Font& TextBlock::GetFont() const {
    if (!_font) _font = GetAsset<Font>(DefaultFont);
    return *_font;
}

const RichText& TextBlock::Parsed() const {
    if (!_parsed) _parsed = RichText::Parse(_text);
    return *_parsed;
}

const ShapedText& TextBlock::Shaped() const {
    // An empty optional equals no revision, so this also holds at first use and after SetText.
    if (_shapedAtRevision != GetFont().Revision()) {
        _shaped = ShapedText(Parsed(), GetFont());
        _shapedAtRevision = GetFont().Revision();
    }
    return _shaped;
}

float TextBlock::WidestLine(const ShapedText& shaped, float width) const {
    shaped.Wrap(_wrap ? width / _fontSize : Unlimited, _lines);
    // A range without elements has no maximum, so a text without lines is given a width of 0.
    return _lines.empty() ? 0 : std::ranges::max(_lines, {}, &ShapedText::Line::width).width * _fontSize;
}

float TextBlock::Fit(Vector2 size) const {
    constexpr float Slack = 0.5F;
    const float smallest = std::max(_minFontSize.value_or(_fontSize), 1.0F);
    // Shrinks by a twentieth each time, as in 32, 30.4, 28.88, and stops at the smallest size even
    // if the text still does not fit. Without a minimum size the first try is the answer.
    for (float fontSize = _fontSize;; fontSize = std::max(fontSize * ShrinkStep, smallest)) {
        // Broken anew for each size, since a smaller font gets more ems into a line: 320 pixels
        // hold 10 ems at 32 and 20 at 16.
        Shaped().Wrap(_wrap ? size.x / fontSize : Unlimited, _lines);
        // The gap under the last line may hang out of the area.
        const float height = (static_cast<float>(_lines.size() - 1) * _lineSpacing + 1) * fontSize;
        const bool isTooWide = std::ranges::any_of(_lines, [&](const ShapedText::Line& line) {
            // A split word counts as too wide, so the font shrinks before words are cut.
            return line.splitsWord || line.width * fontSize > size.x + Slack;
        });
        if (fontSize <= smallest || (!isTooWide && height <= size.y + Slack)) return fontSize;
    }
}

void TextBlock::DrawGlyphs(DrawList& list, Vector2 size, const Transform& toWorld, Color color) const {
    const GlyphPainter painter(list, toWorld);
    const float growth = GetFont().Dilation();
    // In an area 3 ems high, one line of 1.2 leaves 1.8 spare. With capitals of 0.7 the baseline
    // is -0.9 - 0.95 = -1.85, and their middle is at -1.5, half way down.
    const float spareHeight = size.y - static_cast<float>(_lines.size()) * _lineSpacing;
    // Capitals stand in the middle of their line, which looks centred in any font.
    float baseline = -spareHeight / 2 - (_lineSpacing + GetFont().Face().CapHeight()) / 2;

    for (const ShapedText::Line& line : _lines) {
        Vector2 pen{(size.x - line.width) * ShareBefore(_align), baseline};
        for (const ShapedText::Glyph& glyph : _shaped.Glyphs().subspan(line.first, line.end - line.first)) {
            if (glyph.character >= _visibleCharacters) return;
            const RichText::Style& style = Parsed().styles[glyph.character];
            const Color ink = style.color ? style.color->WithAlpha(style.color->a * color.a) : color;
            if (!glyph.isSpace) painter.Paint(glyph, pen, growth + (style.isBold ? ShapedText::BoldGrowth : 0), ink);
            pen.x += glyph.advance;
        }
        baseline -= _lineSpacing;
    }
}

}  // namespace Engine
