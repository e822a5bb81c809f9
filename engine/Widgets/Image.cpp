/*
 * Draws a sprite filled, tiled, sliced or stretched, or a plain rectangle without one, and tells
 * the layout what size it would like. `PreferredSize` and `Area` both ask `StandsAsDrawn`, so the
 * room requested matches the way the sprite is placed.
 */
#include "engine/Widgets/Image.h"

#include "engine/Graphics/Sprite.h"
#include "engine/Scene/Fields.h"

namespace Engine {

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("fillMethod", _fillMethod);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("preserveAspect", _preserveAspect);
    fields.Optional("tiled", _tiled);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    // Another sprite may prefer another size.
    if (std::exchange(_sprite, sprite) != sprite) Rectangle().InvalidateLayout();
}

void Image::Draw(DrawList& list, Color color) const {
    const Transform& toWorld = Owner().LocalToWorld();
    // The order ranks the modes: a partial fill overrides tiling, and tiling overrides a border.
    if (!_sprite) {
        list.DrawRectangle(Rectangle().LocalRect(), toWorld, color);
    } else if (_fillAmount < 1) {
        list.DrawFilled(*_sprite, Area(), toWorld, color, _fillMethod, _fillAmount);
    } else if (_tiled) {
        list.DrawTiled(*_sprite, Area(), toWorld, color);
    } else if (_sprite->HasBorder()) {
        list.DrawSliced(*_sprite, Area(), toWorld, color);
    } else {
        list.DrawStretched(*_sprite, Area(), toWorld, color);
    }
}

float Image::PreferredSize(Axis axis) const {
    if (!_sprite) return 0;
    const Rect bounds = _sprite->PixelBounds();
    if (_sprite->HasBorder() || _tiled) return Along(bounds.Size(), axis);
    // The sprite's origin sits at the centre of the room, so the longer side counts twice: bounds
    // from -10 to 30 need 60.
    if (StandsAsDrawn()) return 2 * std::max(-Along(bounds.min, axis), Along(bounds.max, axis));
    const Axis given = axis == Axis::X ? Axis::Y : Axis::X;
    // Keeps the proportions: a 200x100 sprite in a rectangle 50 high wants a width of 100.
    return Along(bounds.Size(), axis) * Along(Rectangle().Size() / bounds.Size(), given);
}

bool Image::StandsAsDrawn() const {
    return !_sprite->HasBorder() && Rectangle().FitsContent(Axis::X) && Rectangle().FitsContent(Axis::Y);
}

Rect Image::Area() const {
    const Rect room = Rectangle().LocalRect();
    const Rect bounds = _sprite->PixelBounds();
    if (StandsAsDrawn()) return {room.Center() + bounds.min, room.Center() + bounds.max};
    if (!_preserveAspect) return room;
    const Vector2 stretch = room.Size() / bounds.Size();
    // Half the size at the smaller stretch: 200x100 in a room of 300x100 stretches by 1, reaches
    // (100, 50) and leaves 50 free on either side.
    const Vector2 reach = bounds.Size() * (std::min(stretch.x, stretch.y) / 2);
    return {room.Center() - reach, room.Center() + reach};
}

}  // namespace Engine
