#pragma once

#include <string>
#include <vector>

#include "game/Levels/LevelData.h"
#include "game/Render/ColorAsset.h"

namespace Engine {
class AudioClip;
}

namespace Achievements {
class AchievementConfig;
class AchievementStat;
}  // namespace Achievements

namespace Levels {

/// One town of the map: its main levels, its epilogues, its colours and its tune. A lookup that fails answers none.
class CityData : public Engine::Asset {
public:
    using LevelList = std::vector<Engine::Ref<LevelData>>;

    int ID() const { return _id; }
    const std::vector<Render::OverrideColorAsset>& OverrideColors() const { return _overrideColors; }
    Engine::Ref<Engine::AudioClip> CitySong() const { return _citySong; }
    /// Whether the map has shown this town.
    bool Visited() const { return _visited; }
    void SetVisited(bool visited) { _visited = visited; }

    /// The main levels, then the epilogues.
    LevelList AllLevels() const;
    Engine::Ref<LevelData> GetLevelData(int levelId) const;
    Engine::Ref<LevelData> GetMainLevelDataByIndex(int levelIndex) const;
    Engine::Ref<LevelData> GetFirstLevel() const { return GetMainLevelDataByIndex(0); }
    /// After the last main level comes the first epilogue, once it is unlocked.
    Engine::Ref<LevelData> GetNextLevelData(int levelId) const;
    Engine::Ref<LevelData> GetNextLevelDataWithoutEpilogues(int levelId) const;
    Engine::Ref<LevelData> GetLastLevelNotCompleted() const;
    bool IsMainLevel(int levelId) const;
    bool IsCityLevel(int levelId) const { return IsMainLevel(levelId); }
    bool IsEpilogueLevel(int levelId) const;

    bool IsUnlocked() const;
    /// Of the main levels.
    bool AllCityCompleted() const;
    /// Of the main levels.
    bool AllLevelsPerfected() const;
    /// Epilogues included.
    bool IsPerfected() const;
    /// Epilogues included.
    int PerfectedLevels() const;
    /// As the map last showed them.
    bool AreEpiloguesUnlocked() const;
    bool AreEpiloguesActuallyUnlocked() const;

    void Initialize();
    void LevelUpdated();
    void CheckAchievements();
    void UnlockEpilogues();
    void Reset();
    std::vector<SaveData::LevelSaveData> GetLevelProgress() const;

    // For debugging.
    void UnlockAll();
    void PerfectAll();
    void CompleteAll();

    void Describe(Engine::Fields& fields) override;

    /// Fires after the town has recounted its statistics.
    Engine::Signal<> Updated;

private:
    void Recount();

    int _id = -1;
    std::vector<Render::OverrideColorAsset> _overrideColors;
    std::string _folderColorName = "City01";
    std::string _mainColorsFolder;
    Engine::Ref<Engine::AudioClip> _citySong;
    Engine::Ref<Achievements::AchievementStat> _completedAchievementStat;
    Engine::Ref<Achievements::AchievementStat> _perfectedAchievementStat;
    Engine::Ref<Achievements::AchievementConfig> _epilogueUnlocked;
    bool _visited = false;
    LevelList _levels;
    LevelList _epilogues;
};

}  // namespace Levels
