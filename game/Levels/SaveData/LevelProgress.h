#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Levels/LevelState.h"
#include "game/Levels/SaveData/EntitiesSaveData.h"

namespace Levels::SaveData {

/// The unfinished play of a level, as it stood after its last completed stop.
struct LevelMidProgress {
    /// Keyed by each record's `ID`.
    using Objects = std::map<int, std::shared_ptr<EntitiesSaveData::ObjectSaveData>>;

    int CurrentStop = 0;
    int CurrentScore = 0;
    std::optional<Objects> ObjectSaveDatas;

    void Describe(Engine::JsonFields& fields);
};

/// The player's progress in one level.
struct LevelSaveData {
    int ID = -1;
    int CityID = -1;
    int MaxScoreAchieved = 0;
    int MaxScorePossible = 0;
    bool Perfected = false;
    bool Unlocked = false;
    bool Completed = false;
    /// The flags as the level's card last showed them.
    std::optional<LevelState> OldState;
    std::optional<SaveData::LevelMidProgress> LevelMidProgress;

    void Describe(Engine::JsonFields& fields);
};

/// The root record of the progress file.
struct LevelProgress {
    int LastCityPlayed = 1;
    int LastLevelPlayed = 1;
    std::optional<std::vector<LevelSaveData>> LevelSaveDatas;
    std::optional<std::map<int, bool>> VisitedCities;
    /// The moment of writing, in Unix seconds.
    std::int64_t Time = 0;
    std::string Tag = "RELEASE";

    void Describe(Engine::JsonFields& fields);
};

}  // namespace Levels::SaveData
