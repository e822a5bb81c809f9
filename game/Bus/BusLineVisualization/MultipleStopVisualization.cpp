/*
 * Builds a row of evenly spaced icons and moves the marker by time, not by the vehicle's position.
 * Each score show starts a Move, which takes the marker to the next icon and then reaches it. The
 * bar keeps its own index, which Move advances and Load sets from the save.
 */
#include "game/Bus/BusLineVisualization/MultipleStopVisualization.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "game/Bus/BusLineVisualization/BusStopVisualization.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"
#include "game/Levels/SelectedLevel.h"
#include "game/MidProgress/MidGameLoader.h"

namespace Bus::BusLineVisualization {

void MultipleStopVisualization::Describe(Engine::Fields& fields) {
    RouteBar::Describe(fields);
    fields.Required("currentStop", _currentStop);
    fields.Optional("distance", _distance);
    fields.Required("scoreShowStarted", _scoreShowStarted);
    fields.Required("loadMidLevelProgressEvent", _loadMidLevelProgressEvent);
    fields.Required("selectedLevel", _selectedLevel);
}

void MultipleStopVisualization::OnStart() {
    _scoreShowStarted->Register(this, &MultipleStopVisualization::StartMoving);
    _loadMidLevelProgressEvent->Register(this, &MultipleStopVisualization::Load);
    for (int stop = 0; stop <= _currentStop->MaxValue(); ++stop) AddStop(stop == 0 ? 0 : _distance);
    StartRoutine(ShowFirstStop());
}

// The index is read after the wait, so a save loaded meanwhile decides where the marker starts.
Engine::Routine MultipleStopVisualization::ShowFirstStop() {
    // The icons have no positions until they have been laid out.
    co_await Engine::EndOfFrame{};
    co_await Engine::EndOfFrame{};
    PlaceMarkerAt(_currentStopIndex);
    Reach(_currentStopIndex);
}

void MultipleStopVisualization::StartMoving(float duration) {
    if (IsLastIcon(_currentStopIndex)) return PlaceMarkerAt(_currentStopIndex);
    StartRoutine(Move(duration));
}

// A duration of 0 skips the loop, so nothing is divided by it, and the marker goes straight to the
// next icon.
Engine::Routine MultipleStopVisualization::Move(float duration) {
    for (float time = 0; time < duration; time += Engine::Time::Delta()) {
        ShowProgress(_currentStopIndex, time / duration);
        co_await Engine::NextFrame{};
    }
    ShowProgress(_currentStopIndex, 1);
    Reach(++_currentStopIndex);
}

void MultipleStopVisualization::Load() {
    const auto* saved = MidProgress::SavedProgress(*_selectedLevel);
    if (!saved) return;
    _currentStopIndex = saved->CurrentStop;
    // The saved stop itself counts as reached, hence the 1: a saved 2 marks icons 0 to 2.
    ShowTravelled(_currentStopIndex + 1);
    PlaceMarkerAt(_currentStopIndex);
}

}  // namespace Bus::BusLineVisualization
