#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <librsvg/rsvg.h>
#include <libxml/tree.h>

#include "tools/bake-art/Picture.h"

namespace BakeArt {

/// A named group directly under a drawing's root: one sprite.
struct Group {
    std::string name;
    double pivotX = 0;
    double pivotY = 0;
    std::array<float, 4> slice{};
    bool isOpaque = false;
};

/// An SVG sprite sheet. Throws `std::runtime_error` for whatever an artist has to mend.
class Drawing {
public:
    explicit Drawing(const std::string& path);

    const std::vector<Group>& Groups() const { return _groups; }

    /// A box, measured from the pivot, that holds all of the group. Clipped shapes make it larger than needed.
    Box Extent(const Group& group) const;

    /// Draws `box` of the group alone, with `density` pixels to each pixel of the drawing.
    Picture Render(const Group& group, const Box& box, int density) const;

private:
    using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

    /// The drawing with only `frame` in view. Every translucent or clipped shape costs librsvg a scratch picture the
    /// size of the view, so a view of the whole sheet would take many times as long.
    Handle Framed(const RsvgRectangle& frame) const;

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> _document;
    std::vector<Group> _groups;
};

}  // namespace BakeArt
