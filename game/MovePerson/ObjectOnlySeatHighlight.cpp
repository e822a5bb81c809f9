#include "game/MovePerson/ObjectOnlySeatHighlight.h"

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

void ObjectOnlySeatHighlight::NewPersonHovered(People::MovableEntity* obj) const {
    _highlight->SetActive(dynamic_cast<People::Objects::MovableObject*>(obj) != nullptr);
}

}  // namespace MovePerson
