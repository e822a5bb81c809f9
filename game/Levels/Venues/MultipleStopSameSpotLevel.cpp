/*
 * Leads a level through its rounds, with one bus stop object for each, driven by events. The end
 * of scoring raises the current stop and sends people down; once everyone is down, the next stop
 * object takes over and a new round starts, or the level ends. Loading saved progress moves the
 * stop objects on to the saved round.
 */
#include "game/Levels/Venues/MultipleStopSameSpotLevel.h"

#include <cstddef>

#include "engine/Scene/Fields.h"
#include "game/Bus/BusStop.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"
#include "game/Levels/SelectedLevel.h"
#include "game/MidProgress/MidGameLoader.h"

namespace Cinema {

void MultipleStopSameSpotLevel::Describe(Engine::Fields& fields) {
    Levels::LevelScript::Describe(fields);
    fields.Required("busStops", _busStops);
    fields.Required("scoreFinishedEvent", _scoreFinishedEvent);
    fields.Required("everyoneIsDown", _everyoneIsDown);
    fields.Required("triggerPeopleDown", _triggerPeopleDown);
    fields.Required("loadMidLevelProgressEvent", _loadMidLevelProgressEvent);
    fields.Required("selectedLevel", _selectedLevel);
    fields.Required("saveMidLevelProgressEvent", _saveMidLevelProgressEvent);
}

void MultipleStopSameSpotLevel::OnCreate() {
    const int rounds = static_cast<int>(_busStops.size());
    _maxScore->Reset();
    for (int round = 0; round < rounds; ++round) Stop(round).SetStopNumber(round);
    Stop(0).NextStop(0, false);
    _currentStop->SetValue(0);
    // One more than the last index: three stops give the rounds 0 to 2, and the value 3 means that
    // all are played.
    _currentStop->SetMaxValue(rounds);

    _scoreFinishedEvent->Register(this, &MultipleStopSameSpotLevel::ScoreFinishedEvent);
    _everyoneIsDown->Register(this, &MultipleStopSameSpotLevel::EnableNextStop);
    _levelFinishedLoadingEvent->Register(this, &MultipleStopSameSpotLevel::LevelFinishedLoading);
    _loadMidLevelProgressEvent->Register(this, &MultipleStopSameSpotLevel::LoadMidLevelProgress);
}

void MultipleStopSameSpotLevel::ScoreFinishedEvent() {
    // Raised before the event fires, so that its listeners already see the new stop.
    _currentStop->AddValue(1);
    _triggerPeopleDown->Fire();
}

void MultipleStopSameSpotLevel::EnableNextStop() {
    // Has to come first, since after the last round the current stop has no stop object and the
    // lookup below would throw.
    if (IsAtLastStop()) return EndLevel();
    const int round = _currentStop->Value();
    // The save falls between raising the stop and calling NextStop, so it names the coming round,
    // and loading makes that NextStop call itself.
    _saveMidLevelProgressEvent->Fire();
    Stop(round).NextStop(round, false);
    StartRound();
}

void MultipleStopSameSpotLevel::LoadMidLevelProgress() {
    const auto* saved = MidProgress::SavedProgress(*_selectedLevel);
    if (!saved) return;
    const int savedRound = saved->CurrentStop;
    _currentStop->SetValue(savedRound);
    // Stop 0 had its call in OnCreate. For a saved round of 3, this covers 1 and 2, and the last
    // line of the method treats 3 as in ordinary play.
    for (int round = 1; round < savedRound; ++round) Stop(round).NextStop(round, true);
    for (const auto& stop : _busStops) stop->CheckPeopleAtStopAtLoad();
    Stop(savedRound).NextStop(savedRound, false);
}

// Throws std::out_of_range for an index without a stop, a negative one included.
Bus::BusStop& MultipleStopSameSpotLevel::Stop(int index) const {
    return *_busStops.at(static_cast<std::size_t>(index));
}

}  // namespace Cinema
