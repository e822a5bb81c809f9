/*
 * Keeps the tables behind `Global<T>()`: `_entries` owns the values in order of arrival,
 * `_byIndex` finds them by type.
 */
#include "engine/Core/Global.h"

#include <stdexcept>
#include <string>

namespace Engine {

Globals* Globals::_current = nullptr;

Globals::Globals() {
    if (_current) throw std::logic_error("Only one application can run at a time");
    _current = this;
}

Globals::~Globals() {
    // A dying entry may still use older ones, or even bring a younger one back.
    while (!_entries.empty()) {
        // Taken off the list first, because its destructor may store new entries; those then die
        // before the older ones.
        Entry last = std::move(_entries.back());
        _entries.pop_back();
        const void* dying = last.value.get();
        last.value.reset();
        // The place may by now hold a replacement, which must stay reachable.
        if (_byIndex[last.index] == dying) _byIndex[last.index] = nullptr;
    }
    _current = nullptr;
}

std::size_t Globals::NextIndex() {
    // Counts across applications, so a type keeps its index for the whole process.
    static std::size_t count = 0;
    return count++;
}

void Globals::ThrowMissing(const char* what) {
    throw std::logic_error(std::string("Nothing provides the ") + what);
}

void Globals::Store(std::size_t index, std::shared_ptr<void> value) {
    // Indices skipped here become null, which `Find` reports as none.
    if (index >= _byIndex.size()) _byIndex.resize(index + 1);
    _byIndex[index] = value.get();
    _entries.push_back({index, std::move(value)});
}

}  // namespace Engine
