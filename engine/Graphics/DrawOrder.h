#pragma once

#include <span>
#include <vector>

#include "engine/Graphics/Drawable.h"

namespace Engine {

/// Puts the world's enabled drawables in the order in which they are drawn.
class DrawOrder {
public:
    /// Back to front; valid until the next call.
    std::span<const Drawable* const> Sort();

private:
    /// A drawable or a sorting group.
    struct Entry {
        int group = 0;  ///< The `number` of the group that holds it; 0 at the top.
        SortingLayer layer;
        int order = 0;
        int number = 0;  ///< Its place in the hierarchy.
        const Drawable* drawable = nullptr;
    };

    void Collect(const SceneObject& object, int group);
    int Add(const SortedComponent& component, const Drawable* drawable, int group);
    void Flatten(int group);

    std::vector<Entry> _entries;
    std::vector<const Drawable*> _sorted;
};

}  // namespace Engine
