/*
 * Adds the level classes to the type registry that the caller passes in; a class missing from the
 * list is not registered here.
 */
#include "game/Levels/Types.h"

#include "game/Levels/CityData.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Levels/LevelEnded.h"
#include "game/Levels/SelectedLevel.h"

namespace Levels {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<CityData>();
    types.Add<CurrentLevelConfiguration>();
    types.Add<LevelConfiguration>();
    types.Add<LevelData>();
    types.Add<LevelEnded>();
    types.Add<SelectedLevel>();
}

}  // namespace Levels
