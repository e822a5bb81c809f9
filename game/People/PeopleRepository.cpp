/*
 * Lists people without duplicates, tells whether all of them have a perfect score, and empties the
 * list when the level ends. The set and the list must change together, or a removed person could
 * not be added again.
 */
#include "game/People/PeopleRepository.h"

#include "engine/Scene/Fields.h"
#include "game/People/TraitableEntity.h"

namespace People {

void PeopleRepository::Describe(Engine::Fields& fields) {
    fields.Required("levelEndEvent", _levelEndEvent);
}

void PeopleRepository::OnEnable() {
    _levelEndEvent->Register(this, &PeopleRepository::Reset);
}

void PeopleRepository::AddPerson(TraitableEntity& person) {
    if (_listed.insert(&person).second) _people.emplace_back(person);
}

void PeopleRepository::RemovePerson(const TraitableEntity& person) {
    _listed.erase(&person);
    std::erase(_people, &person);
}

void PeopleRepository::Reset() {
    _listed.clear();
    _people.clear();
}

bool PeopleRepository::EveryoneIsHappy() const {
    // With nobody listed this is true.
    return std::all_of(_people.begin(), _people.end(), [](const auto& person) { return person->IsPerfectScore(); });
}

}  // namespace People
