#pragma once

#include "engine/Core/Transform.h"
#include "engine/Text/ShapedText.h"

namespace Engine {

class DrawList;

/// Draws glyphs in a space of ems. Each is rasterised for about the size it has on screen and kept in the atlas, so
/// text is sharp at any resolution and shares its draw calls with the sprites around it.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Transform& toWorld);

    /// `growth` thickens the glyph all round, beyond its font's weight.
    void Paint(const ShapedText::Glyph& glyph, Vector2 pen, float growth, Color color) const;

private:
    DrawList& _list;
    Transform _toWorld;
    int _pixelsPerEm;
};

}  // namespace Engine
