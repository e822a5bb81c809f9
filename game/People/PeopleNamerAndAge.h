#pragma once

#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace Engine {
class JsonFields;
}

namespace People {

class Person;

/// The lists in the resource "NameSeeds".
struct PeopleSeeds {
    std::vector<std::string> names;
    std::vector<std::string> surnames;
    std::vector<std::string> address;
    std::vector<std::string> cities;

    void Describe(Engine::JsonFields& fields);
};

/// For authoring: names a passenger, and finds passengers who share a name.
class PeopleNamerAndAge : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetRandomName();
    void SetRandomNameAndAge();
    /// Cuts the name at its first blank.
    void RemoveSurname();
    /// Logs an error for each passenger, of this stop or another, whose name is not theirs alone.
    void CheckNamesOnScene() const;

private:
    Engine::Ref<Person> _person;
    int _maxAge = 80;
    int _minAge = 4;
};

}  // namespace People
