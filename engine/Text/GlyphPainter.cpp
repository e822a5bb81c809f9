#include "engine/Text/GlyphPainter.h"

#include "engine/Graphics/Atlas.h"
#include "engine/Graphics/DrawList.h"
#include "engine/Text/Font.h"

namespace Engine {
namespace {

/// Few sizes, so that a text that is scaled up does not fill the atlas on its way.
constexpr std::array RasterSizes{24, 34, 48, 68, 96, 136, 192, 272, 384};
/// Texels per screen pixel, at the least; with fewer, glyphs that lie between pixels blur.
constexpr float Sharpness = 1.35F;
constexpr float GrowthSteps = 1000;
/// No glyph reaches further than this from its pen.
constexpr Vector2 Reach{1.5F, 1.5F};

int RasterSizeFor(float pixelsPerEm) {
    const auto isSharp = [pixelsPerEm](int size) { return static_cast<float>(size) >= pixelsPerEm * Sharpness; };
    return *std::find_if(RasterSizes.begin(), RasterSizes.end() - 1, isSharp);
}

}  // namespace

GlyphPainter::GlyphPainter(DrawList& list, const Transform& toWorld)
    : _list(list), _toWorld(toWorld), _pixelsPerEm(RasterSizeFor(list.Magnification(toWorld))) {}

void GlyphPainter::Paint(const ShapedText::Glyph& glyph, Vector2 pen, float growth, Color color) const {
    if (!_list.IsVisible({pen - Reach, pen + Reach}, _toWorld)) return;

    const auto steps = static_cast<std::int16_t>(RoundToInt((growth + glyph.font->Weight()) * GrowthSteps));
    const std::uint64_t variant = std::uint64_t{glyph.index} << 32U | static_cast<std::uint64_t>(_pixelsPerEm) << 16U |
                                  static_cast<std::uint16_t>(steps);
    const Atlas::Key key{glyph.font->InstanceId(), variant};
    const AtlasRegion* region = _list.GetAtlas().Find(key);
    if (region == nullptr) {
        const GlyphPicture picture =
            glyph.font->Face().Draw(glyph.index, _pixelsPerEm, static_cast<float>(steps) / GrowthSteps);
        region = &_list.GetAtlas().Add(key, picture.bitmap, Vector2Int{picture.left, picture.bottom}.ToVector2());
    }

    const auto scale = static_cast<float>(_pixelsPerEm);
    const Vector2 corner = pen + Vector2{glyph.offsetX, glyph.offsetY} + region->offset / scale;
    _list.DrawRegion(*region, {corner, corner + region->size / scale}, _toWorld, color);
}

}  // namespace Engine
