/*
 * Matches a place's tag against the entity's dynamic type. A null entity fails both restricted
 * tags but passes "Untagged"; an unknown tag refuses everything.
 */
#include "game/MovePerson/PlaceTags.h"

#include "game/People/MovableObject.h"
#include "game/People/TraitableEntity.h"

namespace MovePerson {

bool Accepts(const Engine::SceneObject& place, const People::MovableEntity* entity) {
    if (place.Tag() == "PersonOnly") return dynamic_cast<const People::TraitableEntity*>(entity) != nullptr;
    if (place.Tag() == "ObjectOnly") return dynamic_cast<const People::Objects::MovableObject*>(entity) != nullptr;
    return place.Tag() == "Untagged";
}

}  // namespace MovePerson
