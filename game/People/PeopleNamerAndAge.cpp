/*
 * Gives a passenger a random name and age, shortens a name, and reports passengers who share one.
 * Each draw reads the name list afresh and checks it for duplicates. Changes go through
 * SetNameAndAge, so the methods that alter only the name pass the present age back in.
 */
#include "game/People/PeopleNamerAndAge.h"

#include <algorithm>
#include <set>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Data/JsonFields.h"
#include "engine/Scene/Fields.h"
#include "game/People/Person.h"
#include "game/Utils/GetJsonData.h"

namespace People {
namespace {

std::string DrawName() {
    const PeopleSeeds seeds = Utils::GetJsonData<PeopleSeeds>::GetJsonInfo("NameSeeds");
    std::set<std::string> seen;
    for (const std::string& name : seeds.names) {
        // A name listed three times is logged twice. Duplicates stay in the list and so are drawn
        // more often.
        if (!seen.insert(name).second) Engine::Log::Error("DUPLICATE NAME IN LIST {0}", name);
    }
    return Engine::Random::Pick(seeds.names);
}

}  // namespace

void PeopleSeeds::Describe(Engine::JsonFields& fields) {
    fields.Member("names", names);
    fields.Member("surnames", surnames);
    fields.Member("address", address);
    fields.Member("cities", cities);
}

void PeopleNamerAndAge::Describe(Engine::Fields& fields) {
    fields.Required("person", _person);
    fields.Optional("maxAge", _maxAge);
    fields.Optional("minAge", _minAge);
}

void PeopleNamerAndAge::SetRandomName() {
    _person->SetNameAndAge(DrawName(), _person->GetAge());
}

void PeopleNamerAndAge::SetRandomNameAndAge() {
    const std::string name = DrawName();
    _person->SetNameAndAge(name, Engine::Random::Range(_minAge, _maxAge));
}

void PeopleNamerAndAge::RemoveSurname() {
    const std::string& name = _person->Name();
    // Without a blank, find gives npos and substr keeps the whole name.
    _person->SetNameAndAge(name.substr(0, name.find(' ')), _person->GetAge());
}

void PeopleNamerAndAge::CheckNamesOnScene() const {
    const Engine::SceneObject* stop = Owner().Parent();
    // The search starts two levels up, to cover the other stops as well; without both parents
    // nothing is checked.
    if (!stop || !stop->Parent()) return;
    std::vector<std::string> names;
    stop->Parent()->ForEachComponent<Person>([&names](const Person& person) {
        if (person.Owner().IsActiveInHierarchy()) names.push_back(person.Name());
    });
    for (const std::string& name : names) {
        // The count includes the name itself, hence more than 1. Two passengers with one name give
        // two errors.
        if (std::ranges::count(names, name) > 1) Engine::Log::Error("DUPLICATE NAME {0}", name);
    }
}

}  // namespace People
