/*
 * Gives each object a slot and a generation, which `Identity::IsAlive` compares with the table
 * kept here.
 */
#include "engine/Core/Object.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

/// Outlives every application, so that a handle kept across a restart still reads as none.
struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
    std::uint32_t lastGeneration = 0;
};

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

const std::uint32_t* Identity::Generations = nullptr;

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing the vector may move its data, so the pointer must be taken anew.
        Identity::Generations = slots.generations.data();
    }
    // Counting starts at 1, as 0 marks an empty slot. If slot 3 goes from generation 7 to 8,
    // handles holding 7 read as none.
    _identity = {slots.free.back(), ++slots.lastGeneration};
    slots.free.pop_back();
    slots.generations[_identity.slot] = _identity.generation;
}

Object::~Object() {
    Slots& slots = AllSlots();
    // Cleared at once, so handles read as none even before the slot is used again.
    slots.generations[_identity.slot] = 0;
    slots.free.push_back(_identity.slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("Reached through an empty reference");
}

}  // namespace Engine
