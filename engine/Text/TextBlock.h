#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "engine/Core/Object.h"
#include "engine/Core/Transform.h"
#include "engine/Text/ShapedText.h"

namespace Engine {

class DrawList;
class Fields;

enum class TextAlign { Left, Center, Right };

constexpr auto NamesOf(TextAlign) {
    return std::array{"left", "center", "right"};
}

/// A rich text with its font and alignment, which can be measured, and drawn into any rectangle. A label of either
/// kind is one of these and a place. Lengths are in the pixels in which `fontSize` is given.
class TextBlock {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    /// Lists text, font ("fonts/body" unless named), fontSize, minFontSize (shrinks to fit, down to this), align,
    /// wrap and lineSpacing (in ems).
    void Describe(Fields& fields);

    std::string_view Text() const { return _text; }
    void SetText(std::string_view text);

    /// The characters without their tags.
    std::u32string_view Characters() const { return Parsed().characters; }
    /// Shows only the first characters, each where it stands in the whole text.
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    /// The width of the longest line when nothing wraps.
    float PreferredWidth() const { return WidestLine(Shaped(), std::numeric_limits<float>::infinity()); }
    /// The same for another text in this block's font.
    float PreferredWidth(std::string_view text) const;
    /// The size that the text takes when it may be `width` wide.
    Vector2 PreferredSize(float width) const;
    float PreferredHeight(float width) const { return PreferredSize(width).y; }

    /// `color` is that of untagged text; its alpha fades all of it.
    void Draw(DrawList& list, const Rect& area, const Transform& toWorld, Color color) const;

private:
    const Font& GetFont() const;
    const RichText& Parsed() const;
    const ShapedText& Shaped() const;
    float WidestLine(const ShapedText& shaped, float width) const;
    /// Breaks the text into `_lines` for an area, and answers the font size at which it fits.
    float Fit(Vector2 size) const;
    /// Draws `_lines` in a space of ems whose origin is the area's top left.
    void DrawGlyphs(DrawList& list, Vector2 size, const Transform& toWorld, Color color) const;

    PooledString _text;
    float _fontSize = 32;
    std::optional<float> _minFontSize;
    TextAlign _align = TextAlign::Center;
    bool _wrap = true;
    float _lineSpacing = 1.2F;
    int _visibleCharacters = AllCharacters;

    mutable Ref<Font> _font;
    mutable std::optional<RichText> _parsed;
    mutable ShapedText _shaped;
    mutable std::optional<int> _shapedAtRevision;
    mutable PooledVector<ShapedText::Line> _lines;
};

/// A component that shows a text: the world's label or the widgets'.
class TextHolder {
public:
    virtual TextBlock& Block() = 0;
    /// Replaces the text, and does whatever else the label must when its text changes.
    virtual void SetText(std::string_view text) = 0;

protected:
    ~TextHolder() = default;
};

}  // namespace Engine
