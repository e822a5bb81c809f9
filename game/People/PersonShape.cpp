/*
 * Keeps the member list of a gang, in which a person appears at most once and is matched by
 * identity, so null is never a member and removing someone absent changes nothing.
 */
#include "game/People/PersonShape.h"

#include "engine/Scene/Fields.h"
#include "game/People/Person.h"
#include "game/Utils/Lists.h"

namespace People {

void PersonShape::Describe(Engine::Fields& fields) {
    fields.Required("localizationKey", _localizationKey);
}

bool PersonGang::Includes(const Person* person) const {
    return person && Utils::Contains(_peopleInGang, person);
}

void PersonGang::AddToGang(Person& person) {
    Utils::AddOnce(_peopleInGang, &person);
}

void PersonGang::RemoveFromGang(const Person& person) {
    std::erase(_peopleInGang, &person);
}

}  // namespace People
