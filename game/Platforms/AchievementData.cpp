/*
 * Ties the achievement records to their JSON member names; renaming one here would stop it
 * matching the files already saved.
 */
#include "game/Platforms/AchievementData.h"

#include "engine/Data/JsonFields.h"

namespace Platforms::NoPlatform {

void StatData::Describe(Engine::JsonFields& fields) {
    fields.Member("Value", Value);
    fields.Member("MaxValue", MaxValue);
}

void AchievementData::Describe(Engine::JsonFields& fields) {
    fields.Member("Key", Key);
    fields.Member("Completed", Completed);
    fields.Member("Stat", Stat);
}

}  // namespace Platforms::NoPlatform
