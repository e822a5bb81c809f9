/*
 * Maps the progress file to JSON in nested layers: the root lists the levels, a level may hold its
 * unfinished play, and that holds the scene objects by ID. The member names are the file format,
 * so renaming one would lose touch with progress already saved.
 */
#include "game/Levels/SaveData/LevelProgress.h"

#include "engine/Data/JsonFields.h"

namespace Levels::SaveData {

void LevelMidProgress::Describe(Engine::JsonFields& fields) {
    fields.Member("CurrentStop", CurrentStop);
    fields.Member("CurrentScore", CurrentScore);
    fields.Member("ObjectSaveDatas", ObjectSaveDatas);
}

void LevelSaveData::Describe(Engine::JsonFields& fields) {
    fields.Member("ID", ID);
    fields.Member("CityID", CityID);
    fields.Member("MaxScoreAchieved", MaxScoreAchieved);
    fields.Member("MaxScorePossible", MaxScorePossible);
    fields.Member("Perfected", Perfected);
    fields.Member("Unlocked", Unlocked);
    fields.Member("Completed", Completed);
    // Left empty, it makes LevelData::SetLevelData take the level's current flags as already
    // shown.
    fields.Member("OldState", OldState);
    fields.Member("LevelMidProgress", LevelMidProgress);
}

void LevelProgress::Describe(Engine::JsonFields& fields) {
    fields.Member("LastCityPlayed", LastCityPlayed);
    fields.Member("LastLevelPlayed", LastLevelPlayed);
    fields.Member("LevelSaveDatas", LevelSaveDatas);
    fields.Member("VisitedCities", VisitedCities);
    fields.Member("Time", Time);
    fields.Member("Tag", Tag);
}

}  // namespace Levels::SaveData
