/*
 * Places a sprite in the world and hands it to the draw list in the chosen mode. The area is
 * measured in pixels of the drawing, and the transform brings it to world units.
 */
#include "engine/Graphics/SpriteRenderer.h"

#include "engine/Graphics/DrawList.h"
#include "engine/Scene/Fields.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("color", _color);
    fields.Optional("flipX", _flipX);
    fields.Optional("drawMode", _drawMode);
    fields.Optional("size", _size);
}

Vector2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->Size() : Vector2{});
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!_sprite) return;
    const Vector2 mirror{_flipX ? -1.0F : 1.0F, 1};
    // The mirror is part of the transform, so a flip turns the picture about the pivot and leaves
    // the area as it is.
    const Transform toWorld = Owner().LocalToWorld() * Transform::From({}, 0, mirror / Sprite::PixelsPerUnit);

    // The pivot keeps its relative place at any size.
    const Vector2 stretch = Size() / _sprite->Size();
    // With bounds from -50 to 150 and twice the sprite's size, the area runs from -100 to 300.
    const Rect area{_sprite->PixelBounds().min * stretch, _sprite->PixelBounds().max * stretch};
    switch (_drawMode) {
        case DrawMode::Simple:
            return list.DrawStretched(*_sprite, area, toWorld, _color);
        case DrawMode::Sliced:
            return list.DrawSliced(*_sprite, area, toWorld, _color);
        case DrawMode::Tiled:
            return list.DrawTiled(*_sprite, area, toWorld, _color);
    }
}

}  // namespace Engine
