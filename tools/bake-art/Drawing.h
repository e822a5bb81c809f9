#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <librsvg/rsvg.h>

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
    std::vector<Group> _groups;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
    RsvgRectangle _viewport{};
};

}  // namespace BakeArt
