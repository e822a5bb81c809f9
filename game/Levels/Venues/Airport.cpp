/*
 * Runs the flights of an airport level around two shared variables, the flight list and the
 * current stop. One component publishes its names into the list when it is created; the label then
 * uses the stop as an index into that list, at the start and after each change. A third component
 * listens to the same stop and refreshes the passengers who are about to leave.
 */
#include "game/Levels/Venues/Airport.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Core/Format.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Fields.h"
#include "engine/Text/TextLabel.h"
#include "game/Events/Variables.h"
#include "game/People/PeopleRepository.h"
#include "game/People/TraitableEntity.h"

namespace Airport {

void FlightNumbers::Describe(Engine::Fields& fields) {
    fields.Required("currentFlightList", _currentFlightList);
    fields.Required("flightNames", _flightNames);
    fields.Optional("alphabet", _alphabet);
}

// Publishes a copy, so names that are generated later do not reach the shared list until this runs
// again.
void FlightNumbers::OnCreate() {
    _currentFlightList->SetValue(std::make_shared<std::vector<std::string>>(_flightNames));
}

// Overwrites the names in place and keeps their number, so an empty list stays empty. Each name is
// drawn on its own, and two flights can get the same one.
void FlightNumbers::GenerateRandomNames() {
    constexpr int NumberLimit = 99;
    for (std::string& name : _flightNames) {
        const std::string& first = Engine::Random::Pick(_alphabet);
        const std::string& second = Engine::Random::Pick(_alphabet);
        name = Engine::Format("{0}{1}{2}", first, second, Engine::Random::Range(0, NumberLimit));
    }
}

std::vector<std::string> FlightNumbers::LatinAlphabet() {
    std::vector<std::string> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) letters.emplace_back(1, letter);
    return letters;
}

void FlightNumbersText::Describe(Engine::Fields& fields) {
    fields.Required("label", _label);
    fields.Required("currentFlightList", _currentFlightList);
    fields.Required("currentStop", _currentStop);
}

// The registration covers later changes only, so the first text is set by hand.
void FlightNumbersText::OnStart() {
    _currentStop->ChangedEvent()->Register(this, &FlightNumbersText::SetText);
    SetText(_currentStop->Value());
}

void FlightNumbersText::SetText(int stop) {
    const auto& flights = _currentFlightList->Value();
    // The cast turns a negative stop into a huge index, so one comparison guards both ends. With
    // three flights, stops 0 to 2 change the label, and at stop 3 it keeps the last name.
    if (const auto index = static_cast<std::size_t>(stop); index < flights.size()) _label->SetText(flights[index]);
}

void UpdatePeopleAboutToLeave::Describe(Engine::Fields& fields) {
    fields.Required("currentStop", _currentStop);
    fields.Required("peopleRepository", _peopleRepository);
}

void UpdatePeopleAboutToLeave::OnStart() {
    _currentStop->ChangedEvent()->Register(this, &UpdatePeopleAboutToLeave::UpdatePeople);
}

void UpdatePeopleAboutToLeave::UpdatePeople(int stop) {
    for (const auto& person : _peopleRepository->GetPeople()) {
        // At stop 2 this picks the seated people who get off at stop 3.
        if (person->GetSeat() && person->GetStopDown() == stop + 1) person->ForceUpdateTraits();
    }
}

}  // namespace Airport
