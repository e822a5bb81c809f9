/*
 * Reads anchors and insets from content. An anchor name is looked up in a table of corner pairs,
 * while a list supplies the corners as numbers and marks the anchors as custom.
 */
#include "engine/Widgets/Placement.h"

#include "engine/Scene/Reader.h"

namespace Engine {
namespace {

struct Preset {
    std::string_view name;
    Rect corners;
};

constexpr Preset At(std::string_view name, Vector2 point) {
    return {name, {point, point}};
}

constexpr std::array Presets{
    At("top-left", {0, 1}),
    At("top", {0.5F, 1}),
    At("top-right", {1, 1}),
    At("left", {0, 0.5F}),
    At("center", {0.5F, 0.5F}),
    At("right", {1, 0.5F}),
    At("bottom-left", {0, 0}),
    At("bottom", {0.5F, 0}),
    At("bottom-right", {1, 0}),
    Preset{"fill", {{0, 0}, {1, 1}}},
    Preset{"fill-top", {{0, 1}, {1, 1}}},
    Preset{"fill-bottom", {{0, 0}, {1, 0}}},
    Preset{"fill-left", {{0, 0}, {0, 1}}},
    Preset{"fill-right", {{1, 0}, {1, 1}}},
    Preset{"fill-width", {{0, 0.5F}, {1, 0.5F}}},
    Preset{"fill-height", {{0.5F, 0}, {0.5F, 1}}},
};

Rect CornersNamed(const Node& name) {
    const auto* const preset = std::ranges::find(Presets, name.Text(), &Preset::name);
    // `Fail` must not return: `preset` would be the end of the table below.
    if (preset == Presets.end()) name.Fail("there is no anchor called '" + name.Text() + "'");
    return preset->corners;
}

}  // namespace

void Anchors::Read(const Node& node, Reader& reader) {
    Rect corners;
    isCustom = node.IsList();
    if (isCustom) {
        reader.Read(node, corners);
    } else {
        corners = CornersNamed(node);
        // Puts the pivot where the anchors are: (0, 1) for `top-left`, (0.5, 1) for `fill-top`. A
        // list of numbers leaves the pivot as it was.
        pivot = corners.Center();
    }
    min = corners.min;
    max = corners.max;
}

void Insets::Read(const Node& node, Reader& reader) {
    constexpr std::size_t Sides = 4;
    if (node.IsList() && node.Items().size() == Sides) {
        Rect sides;
        reader.Read(node, sides);
        *this = {sides.min, sides.max};
    } else {
        // `[10, 4]` leaves 10 at left and right and 4 at bottom and top, so `Total` is (20, 8).
        before = after = node.AsVector2();
    }
}

}  // namespace Engine
