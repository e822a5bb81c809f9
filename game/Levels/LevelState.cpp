/*
 * Maps the three progress flags to the JSON members that hold them in saves.
 */
#include "game/Levels/LevelState.h"

#include "engine/Data/JsonFields.h"

namespace Levels {

void LevelState::Describe(Engine::JsonFields& fields) {
    fields.Member("Perfected", Perfected);
    fields.Member("Completed", Completed);
    fields.Member("Unlocked", Unlocked);
}

}  // namespace Levels
