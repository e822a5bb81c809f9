#pragma once

#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace Engine {
class TextLabel;
}
namespace Events {
class IntVariable;
class StringListVariable;
}  // namespace Events
namespace People {
class PeopleRepository;
}

namespace Airport {

/// Publishes the names of the level's flights, in the order in which they leave.
class FlightNumbers : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Before the passengers, whose cards name their flights.
    int CreationOrder() const override { return -1; }

    /// For designers: replaces every name with one such as "AB7".
    void GenerateRandomNames();
    const std::vector<std::string>& FlightNames() const { return _flightNames; }

private:
    void OnCreate() override;
    static std::vector<std::string> LatinAlphabet();

    Engine::Ref<Events::StringListVariable> _currentFlightList;
    std::vector<std::string> _flightNames;
    std::vector<std::string> _alphabet = LatinAlphabet();
};

/// Shows the name of the flight that is boarding.
class FlightNumbersText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void SetText(int stop);

    Engine::Ref<Engine::TextLabel> _label;
    Engine::Ref<Events::StringListVariable> _currentFlightList;
    Engine::Ref<Events::IntVariable> _currentStop;
};

/// Scores again the passengers whose flight has just become the next, since their wishes change with that.
class UpdatePeopleAboutToLeave : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void UpdatePeople(int stop);

    Engine::Ref<Events::IntVariable> _currentStop;
    Engine::Ref<People::PeopleRepository> _peopleRepository;
};

}  // namespace Airport
