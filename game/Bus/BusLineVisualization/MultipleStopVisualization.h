#pragma once

#include "game/Bus/BusLineVisualization/RouteBar.h"

namespace Events {
class BaseEvent;
class FloatEvent;
class IntVariable;
}  // namespace Events
namespace Levels {
class SelectedLevel;
}

namespace Bus::BusLineVisualization {

/// The route bar of a venue with several rounds, whose marker moves on while each round is scored.
class MultipleStopVisualization : public RouteBar {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    Engine::Routine ShowFirstStop();
    void StartMoving(float duration);
    Engine::Routine Move(float duration);
    void Load();

    Engine::Ref<Events::IntVariable> _currentStop;
    /// How many pieces of road lie between two icons.
    int _distance = 2;
    Engine::Ref<Events::FloatEvent> _scoreShowStarted;
    Engine::Ref<Events::BaseEvent> _loadMidLevelProgressEvent;
    Engine::Ref<Levels::SelectedLevel> _selectedLevel;
    int _currentStopIndex = 0;
};

}  // namespace Bus::BusLineVisualization
