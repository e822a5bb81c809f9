#pragma once

#include <string>
#include <vector>

#include "engine/Scene/Asset.h"

namespace People {

class Person;

/// A group that wishes can name: a family, a home town, a kind of exhibit. Compared by identity.
class PersonShape : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& GetLocalizationKey() const { return _localizationKey; }

private:
    std::string _localizationKey;
};

/// A group that knows its members: every passenger with a wish that names it.
class PersonGang final : public PersonShape {
public:
    const std::vector<Engine::Ref<Person>>& People() const { return _peopleInGang; }
    bool Includes(const Person* person) const;

    void AddToGang(Person& person);
    void RemoveFromGang(const Person& person);

private:
    std::vector<Engine::Ref<Person>> _peopleInGang;
};

}  // namespace People
