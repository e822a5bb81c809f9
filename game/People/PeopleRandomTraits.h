#pragma once

#include "engine/Scene/Component.h"

namespace People {

class PeopleConfig;
class Person;

/// For authoring: gives a passenger a few traits to start from.
class PeopleRandomTraits : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Adds one to three traits from the catalogue; the same one may come twice.
    void GetRandomTraits();

private:
    Engine::Ref<PeopleConfig> _peopleConfig;
    Engine::Ref<Person> _person;
};

}  // namespace People
