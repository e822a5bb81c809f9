/*
 * Adds a random number of randomly drawn traits to a passenger.
 */
#include "game/People/PeopleRandomTraits.h"

#include "engine/Core/Random.h"
#include "engine/Scene/Fields.h"
#include "game/People/PeopleConfig.h"
#include "game/People/Person.h"

namespace People {
namespace {

constexpr int MaxTraits = 3;

}  // namespace

void PeopleRandomTraits::Describe(Engine::Fields& fields) {
    fields.Required("peopleConfig", _peopleConfig);
    fields.Required("person", _person);
}

void PeopleRandomTraits::GetRandomTraits() {
    // The upper end is left out, so the + 1 is what makes MaxTraits itself possible: 1, 2 or 3.
    const int count = Engine::Random::Range(1, MaxTraits + 1);
    for (int i = 0; i < count; ++i) _person->AddTrait(*_peopleConfig->GetRandomTrait());
}

}  // namespace People
