/*
 * Shows a highlight only while the last hover event carried a MovableObject; a null entity counts
 * as no item.
 */
#include "game/MovePerson/ObjectOnlySeatHighlight.h"

#include <utility>

#include "engine/Scene/Fields.h"
#include "game/People/MovableObject.h"

namespace MovePerson {

void ObjectOnlySeatHighlight::Describe(Engine::Fields& fields) {
    fields.Required("personHovered", _personHovered);
    fields.Required("highlight", _highlight);
}

void ObjectOnlySeatHighlight::OnCreate() {
    _personHovered->Register(this, &ObjectOnlySeatHighlight::NewPersonHovered);
}

void ObjectOnlySeatHighlight::NewPersonHovered(People::MovableEntity* obj) {
    const bool isItem = dynamic_cast<People::Objects::MovableObject*>(obj) != nullptr;
    // Exchange stores the new state and returns the old, so item after item makes no call.
    if (std::exchange(_isHighlighted, isItem) != isItem) _highlight->SetActive(isItem);
}

}  // namespace MovePerson
