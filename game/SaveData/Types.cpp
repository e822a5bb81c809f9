/*
 * Adds the game loader to the registry it is given.
 */
#include "game/SaveData/Types.h"

#include "game/SaveData/GameLoader.h"

namespace SaveData {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<GameLoader>();
}

}  // namespace SaveData
