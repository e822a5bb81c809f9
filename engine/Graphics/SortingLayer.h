#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;
class Reader;

/// One of the named depths at which things are drawn; the layer "Default" unless another is chosen.
struct SortingLayer {
    int id = 0;

    /// Sets the application's layers, back to front. One of them is "Default".
    static void Define(std::vector<std::string> names);
    /// Throws a `ContentError` when there is no such layer.
    static SortingLayer Named(std::string_view name);

    void Read(const Node& node, Reader& reader);
    auto operator<=>(const SortingLayer&) const = default;
};

}  // namespace Engine
