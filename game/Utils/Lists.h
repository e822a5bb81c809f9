#pragma once

#include <algorithm>

namespace Utils {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends the item unless the list holds it already.
template <class List, class Item>
void AddOnce(List& list, const Item& item) {
    if (!Contains(list, item)) list.emplace_back(item);
}

}  // namespace Utils
