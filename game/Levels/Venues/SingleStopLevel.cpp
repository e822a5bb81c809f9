#include "game/Levels/Venues/SingleStopLevel.h"

#include "engine/Scene/Fields.h"
#include "game/Bus/BusStop.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"

namespace Wedding {

void SingleStopLevel::Describe(Engine::Fields& fields) {
    Levels::LevelScript::Describe(fields);
    fields.Required("busStop", _busStop);
    fields.Required("scoreFinishedEvent", _scoreFinishedEvent);
}

void SingleStopLevel::OnCreate() {
    _maxScore->Reset();
    _busStop->SetStopNumber(0);
    _busStop->NextStop(0, false);
    _currentStop->SetValue(0);
    // The last stop cannot be completed, so the only round must come before it.
    _currentStop->SetMaxValue(1);
    _scoreFinishedEvent->Register(this, &SingleStopLevel::ScoreFinishedEvent);
    _levelFinishedLoadingEvent->Register(this, &SingleStopLevel::StartRound);
}

}  // namespace Wedding
