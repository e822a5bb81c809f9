#pragma once

#include <vector>

#include "game/Levels/LevelData.h"

namespace Achievements {
class AchievementStat;
}

namespace Levels {

class CityData;

/// The catalogue: every town in map order, holding the player's progress. A lookup that fails answers none.
class LevelConfiguration : public Engine::Asset {
public:
    Engine::Ref<LevelData> MainMenu() const { return _mainMenu; }
    const std::vector<Engine::Ref<CityData>>& Cities() const { return _cities; }

    /// The level last launched from the map.
    int LastLevelPressed() const { return _lastLevelPressed; }
    int LastCityPressed() const { return _lastCityPressed; }
    void SetLastCityPressed(int cityId, int levelId);

    Engine::Ref<CityData> GetCityData(int cityId) const;
    /// -1 when there is no such town.
    int GetCityIndex(int cityId) const;
    Engine::Ref<CityData> GetCityDataByIndex(int cityIndex) const;
    Engine::Ref<CityData> GetNextCityData(int cityId) const;
    /// -1 when even the first town is locked.
    int LastUnlockedCityIndex() const;

    Engine::Ref<LevelData> GetLevelData(int cityId, int levelId) const;
    Engine::Ref<LevelData> GetNextLevelData(int cityId, int levelId) const;
    Engine::Ref<LevelData> GetNextLevelDataWithoutEpilogues(int cityId, int levelId) const;
    /// The first main level that is not completed.
    Engine::Ref<LevelData> LastUnlockedLevel() const;
    bool IsLastLevelWithoutEpiloguesInCity(int cityId, int levelId) const;
    bool IsEpilogueLevel(int cityId, int levelId) const;

    /// Once per run, before any progress is applied.
    void Initialize();
    void CheckAchievements();
    void Reset();

    SaveData::LevelProgress GetLevelProgress() const;
    void SetLevelProgress(const SaveData::LevelProgress& levelProgress);
    /// Writes the whole catalogue's progress to its file.
    void SaveProgress() const;

    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<LevelData> OrFirstOfNextCity(Engine::Ref<LevelData> level, int cityId) const;
    void RestoreLevel(const SaveData::LevelSaveData& record);
    void RestoreVisit(int cityId, bool visited);
    void CityUpdated();

    Engine::Ref<LevelData> _mainMenu;
    std::vector<Engine::Ref<CityData>> _cities;
    Engine::Ref<Achievements::AchievementStat> _allLevelsPerfected;
    int _lastLevelPressed = 1;
    int _lastCityPressed = 1;
};

/// The handle through which components reach the catalogue of this build.
class CurrentLevelConfiguration : public Engine::Asset {
public:
    LevelConfiguration& CurrentConfiguration() const { return *_gameLevelConfiguration; }

    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<LevelConfiguration> _demoLevelConfiguration;
    Engine::Ref<LevelConfiguration> _gameLevelConfiguration;
};

}  // namespace Levels
