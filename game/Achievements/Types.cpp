/*
 * Adds the achievement asset types to the registry that the caller passes in.
 */
#include "game/Achievements/Types.h"

#include "game/Achievements/AchievementLibrary.h"

namespace Achievements {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<AchievementConfig>();
    types.Add<AchievementLibrary>();
    types.Add<AchievementStat>();
}

}  // namespace Achievements
