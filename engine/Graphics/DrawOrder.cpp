/*
 * Flattens the scene's tree into one list, back to front. Collect records the enabled drawables
 * and sorting groups of active objects, each with the number of its enclosing group. Sorting
 * brings the members of a group together, and Flatten puts them where the group itself stands.
 */
#include "engine/Graphics/DrawOrder.h"

#include <tuple>

#include "engine/Core/Global.h"
#include "engine/Graphics/SortingGroup.h"
#include "engine/Scene/World.h"

namespace Engine {

std::span<const Drawable* const> DrawOrder::Sort() {
    _entries.clear();
    for (const auto& root : Global<World>().Roots()) Collect(*root, 0);
    std::ranges::sort(_entries, {}, [](const Entry& entry) {
        // The group comes first because Flatten searches for it and reads its members as one run.
        // The unique number settles ties by place in the hierarchy, which an unstable sort would
        // not keep.
        return std::tuple(entry.group, entry.layer, entry.order, entry.number);
    });
    _sorted.clear();
    Flatten(0);
    return _sorted;
}

void DrawOrder::Collect(const SceneObject& object, int group) {
    if (!object.IsActive()) return;
    const auto* sortingGroup = object.GetComponent<SortingGroup>();
    // Applies to this object's own drawables and its descendants; siblings keep the caller's
    // group.
    if (sortingGroup != nullptr && sortingGroup->IsEnabled()) group = Add(*sortingGroup, nullptr, group);

    for (const auto& component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (drawable != nullptr && drawable->IsEnabled()) Add(*drawable, drawable, group);
    }
    for (const auto& child : object.Children()) Collect(*child, group);
}

int DrawOrder::Add(const SortedComponent& component, const Drawable* drawable, int group) {
    // Starts at 1, as 0 means the top.
    const int number = static_cast<int>(_entries.size()) + 1;
    _entries.push_back({group, component.GetSortingLayer(), component.SortingOrder(), number, drawable});
    return number;
}

void DrawOrder::Flatten(int group) {
    auto entry = std::ranges::lower_bound(_entries, group, {}, &Entry::group);
    for (; entry != _entries.end() && entry->group == group; ++entry) {
        if (entry->drawable != nullptr) {
            _sorted.push_back(entry->drawable);
        } else {
            Flatten(entry->number);
        }
    }
}

}  // namespace Engine
