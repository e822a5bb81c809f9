/*
 * Turns layer names into ids by their place in one global list, which holds just "Default" until
 * `Define` replaces it. `Named` and `Read` share the lookup, and differ only in how they report an
 * unknown name.
 */
#include "engine/Graphics/SortingLayer.h"

#include <algorithm>
#include <optional>

#include "engine/Core/Format.h"
#include "engine/Core/Global.h"
#include "engine/Core/Node.h"

namespace Engine {
namespace {

constexpr std::string_view DefaultName = "Default";

struct DefinedLayers {
    std::vector<std::string> names{std::string(DefaultName)};
};

std::optional<SortingLayer> Find(std::string_view name) {
    const std::vector<std::string>& names = Global<DefinedLayers>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // Counted from "Default", so that its id is 0, as in a new `SortingLayer`. The names Back,
    // Default, Front get -1, 0 and 1.
    return SortingLayer{static_cast<int>(found - std::ranges::find(names, DefaultName))};
}

std::string NoSuchLayer(std::string_view name) {
    return Format("'{0}' is not one of the sorting layers: {1}", name, Join(Global<DefinedLayers>().names));
}

}  // namespace

void SortingLayer::Define(std::vector<std::string> names) {
    // Layers looked up earlier keep their old ids.
    Global<DefinedLayers>().names = std::move(names);
}

SortingLayer SortingLayer::Named(std::string_view name) {
    const std::optional<SortingLayer> layer = Find(name);
    if (!layer) throw ContentError(NoSuchLayer(name));
    return *layer;
}

void SortingLayer::Read(const Node& node, Reader& /*reader*/) {
    const std::optional<SortingLayer> layer = Find(node.Text());
    if (!layer) node.Fail(NoSuchLayer(node.Text()));
    *this = *layer;
}

}  // namespace Engine
