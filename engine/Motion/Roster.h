#pragma once

#include <algorithm>
#include <vector>

#include "engine/Core/Guard.h"
#include "engine/Core/Object.h"

namespace Engine {

/// The enabled components of one class, for a step of the frame to visit; reached as `Global<Roster<T>>()`.
template <class T>
class Roster {
public:
    void Add(T& component) {
        if (std::ranges::find(_members, Ref(component)) == _members.end()) _members.emplace_back(component);
    }

    /// Also reaches components that the visit itself enables.
    void Visit(void (T::*method)()) {
        // By index, because the list may grow meanwhile.
        for (std::size_t i = 0; i < _members.size(); ++i) {
            if (IsEnabled(_members[i])) Guard([&] { (*_members[i].*method)(); });
        }
        std::erase_if(_members, [](const Ref<T>& member) { return !IsEnabled(member); });
    }

private:
    static bool IsEnabled(const Ref<T>& member) { return member && member->IsActiveAndEnabled(); }

    std::vector<Ref<T>> _members;
};

}  // namespace Engine
