/*
 * Draws a filled rectangle with a round hole, as one stretched sprite and up to four plain
 * rectangles around it. The size is read from the material at each draw, so changing it there
 * moves the wipe.
 */
#include "engine/Widgets/WipeImage.h"

#include "engine/Graphics/DrawList.h"
#include "engine/Graphics/Material.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/RectTransform.h"

namespace Engine {
namespace {

/// How much of the sprite's width its hole takes; the plain surround overlaps the rest, so that no seam shows.
constexpr float HoleShare = 0.96F;

}  // namespace

void WipeImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Required("material", _material);
    fields.Required("hole", _hole);
}

void WipeImage::Draw(DrawList& list, Color color) const {
    const float size = std::max(_material->GetFloat(CircleSize), 0.0F);
    if (size >= 1) return;
    const Rect area = RectTransform::Of(Owner()).LocalRect();
    // Half the diagonal is the full radius: an area of 60 by 80 has a diagonal of 100, so size 0.5
    // gives 25.
    const float radius = size * area.Size().Length() / 2;
    const auto square = [&area](float half) {
        return Rect{area.Center() - Vector2{half, half}, area.Center() + Vector2{half, half}};
    };
    const Transform& toWorld = Owner().LocalToWorld();
    if (radius > 0) list.DrawStretched(*_hole, square(radius / HoleShare), toWorld, color);

    const Rect hole = square(radius);
    // Strips above, below, left and right of the hole. Once the hole is wider than the area, the
    // side strips get a negative width and are skipped below.
    for (const Rect& side : {Rect{area.min, {area.max.x, hole.min.y}}, Rect{{area.min.x, hole.max.y}, area.max},
                             Rect{{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                             Rect{{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}}}) {
        if (side.Size().x > 0 && side.Size().y > 0) list.DrawRectangle(side, toWorld, color);
    }
}

}  // namespace Engine
