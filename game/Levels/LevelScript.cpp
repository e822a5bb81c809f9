/*
 * Gives level scripts the shared means to run their rounds: a test for the last stop, and the
 * events that start a round or end the level.
 */
#include "game/Levels/LevelScript.h"

#include "engine/Scene/Fields.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"

namespace Levels {

void LevelScript::Describe(Engine::Fields& fields) {
    fields.Required("maxScore", _maxScore);
    fields.Required("currentStop", _currentStop);
    fields.Required("levelFinishedLoadingEvent", _levelFinishedLoadingEvent);
    fields.Required("levelEndedEvent", _levelEndedEvent);
    fields.Required("roundStarted", _roundStarted);
}

bool LevelScript::IsAtLastStop() const {
    // A counter that has run past its maximum still counts as the last stop.
    return _currentStop->Value() >= _currentStop->MaxValue();
}

void LevelScript::StartRound() {
    _roundStarted->Fire();
}

void LevelScript::EndLevel() {
    _levelEndedEvent->Fire();
}

}  // namespace Levels
