#pragma once

#include <memory>

#include "engine/Core/Math.h"
#include "engine/Graphics/Bitmap.h"
#include "engine/Graphics/SheetFormat.h"
#include "engine/Scene/Asset.h"

namespace Engine {

/// One named group of an art sheet, such as "ui/icons/gear". Its measures are known at once; its pixels are read
/// only when it is drawn.
class Sprite : public Asset {
public:
    static constexpr float PixelsPerUnit = 100;

    /// The sprite from the baked art, or none.
    static std::unique_ptr<Sprite> Load(const std::string& name);

    Sprite(std::string file, const SheetFormat::Entry& entry);

    /// The visible part around the pivot, in pixels of the drawing.
    Rect PixelBounds() const;
    Vector2 PixelSize() const { return PixelBounds().Size(); }
    /// The same in world units.
    Rect Bounds() const { return {PixelBounds().min / PixelsPerUnit, PixelBounds().max / PixelsPerUnit}; }
    Vector2 Size() const { return Bounds().Size(); }

    /// The widths, in pixels, of the borders that keep their size when it is sliced.
    Vector2 LeftBottomBorder() const { return {_entry.slice[0], _entry.slice[3]}; }
    Vector2 RightTopBorder() const { return {_entry.slice[2], _entry.slice[1]}; }
    bool HasBorder() const { return LeftBottomBorder() + RightTopBorder() != Vector2{}; }

    /// Scenery and opaque rectangles end sharply at their bounds, so that they can stand side by side without a seam.
    bool HasHardEdges() const;

    /// The coarsest picture that is still sharp with this many screen pixels to one of the drawing.
    int LevelFor(float magnification) const;
    /// Reads one picture; an empty one if the file is damaged.
    Bitmap ReadLevel(int level) const;

private:
    bool IsScenery() const;

    std::string _file;
    SheetFormat::Entry _entry;
};

}  // namespace Engine
