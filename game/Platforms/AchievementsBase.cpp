/*
 * Converts between live achievement definitions and the records kept in the save file. Loading
 * returns records without touching the definitions, and saving maps each definition to a record.
 */
#include "game/Platforms/AchievementsBase.h"

#include "game/Achievements/AchievementConfig.h"
#include "game/Levels/SaveData/SaveSystem.h"

namespace Platforms::NoPlatform {

using Levels::SaveData::SaveSystem;

AchievementsBase::Records AchievementsBase::GetCurrentAchievements() {
    // A failed load becomes an empty list, so callers cannot tell it from a file with no records.
    return SaveSystem::TryLoadData<Records>(SaveSystem::AchievementsFile, /*forceFileSystem=*/true).value_or(Records());
}

AchievementsBase::Records AchievementsBase::GetCurrentDemoAchievements() {
    return SaveSystem::TryLoadDataFromDemo<Records>(SaveSystem::AchievementsFile).value_or(Records());
}

bool AchievementsBase::SaveCurrentAchievements(const Definitions& achievementConfig) {
    // Starts empty instead of from the saved file, so records without a definition are not carried
    // over.
    Records records;
    for (const auto& config : achievementConfig) records.push_back(Map(*config));
    return SaveSystem::TrySaveData(records, SaveSystem::AchievementsFile);
}

AchievementData AchievementsBase::Map(const Achievements::AchievementConfig& config) {
    return {config.Key(), config.Completed(), MapStat(config.Stat().Get())};
}

std::optional<StatData> AchievementsBase::MapStat(const Achievements::AchievementStat* stat) {
    if (!stat) return std::nullopt;
    return StatData{stat->Value(), stat->MaxValue()};
}

}  // namespace Platforms::NoPlatform
