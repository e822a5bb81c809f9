/*
 * Draws a text block into a box centred on its object, laid out in pixels and scaled to world
 * units.
 */
#include "engine/Text/TextLabel.h"

#include "engine/Graphics/Sprite.h"
#include "engine/Scene/Fields.h"

namespace Engine {

void TextLabel::Describe(Fields& fields) {
    Drawable::Describe(fields);
    _block.Describe(fields);
    fields.Optional("color", _color);
    fields.Optional("size", _size);
}

void TextLabel::Draw(DrawList& list) const {
    const Vector2 corner = _size * Sprite::PixelsPerUnit / 2;
    // Undoes the factor in the corner, so the box measures _size in the object's space.
    const Transform fromPixels = Transform::From({}, 0, Vector2{1, 1} / Sprite::PixelsPerUnit);
    _block.Draw(list, {-corner, corner}, Owner().LocalToWorld() * fromPixels, _color);
}

}  // namespace Engine
