/*
 * Registers ExpandLevel under the scene format name "levels".
 */
#include "game/Authoring/Types.h"

#include "game/Authoring/LevelFile.h"

namespace Authoring {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.AddSceneFormat("levels", ExpandLevel);
}

}  // namespace Authoring
