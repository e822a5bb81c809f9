#pragma once

#include <optional>
#include <string>

#include "engine/Core/Signal.h"
#include "engine/Scene/Asset.h"
#include "game/Levels/SaveData/LevelProgress.h"

namespace Levels {

/// One level of the catalogue: its scene, its identity and the player's progress in it.
class LevelData : public Engine::Asset {
public:
    int ID() const { return _id; }
    int CityId() const { return _cityId; }
    bool EpilogueLevel() const { return _epilogueLevel; }
    const std::string& Scene() const { return _scene; }
    /// Whether the content holds the scene.
    bool HasScene() const;

    int MaxScoreAchieved() const { return _maxScoreAchieved; }
    int MaxPossibleScore() const { return _maxPossibleScore; }
    bool Perfected() const { return _state.Perfected; }
    bool Completed() const { return _state.Completed; }
    bool Unlocked() const { return _state.Unlocked; }

    /// The flags as the level's card last showed them.
    const std::optional<LevelState>& OldState() const { return _oldState; }
    /// Whether the card has something new to show.
    bool IsUpdated() const { return _oldState != _state; }
    void ConsolidateOldState() { _oldState = _state; }

    void Initialize();
    void Unlock();
    /// Records a finished run.
    void UpdateLevel(int currentScoreValue, int maxScoreValue);
    void Reset();

    bool HasMidLevelProgress() const;
    const std::optional<SaveData::LevelMidProgress>& MidLevelProgress() const { return _levelMidProgressCached; }
    void SetMidProgressData(SaveData::LevelMidProgress progress) { _levelMidProgressCached = std::move(progress); }
    void ResetMidProgressData() { _levelMidProgressCached.reset(); }

    SaveData::LevelSaveData GetSaveData() const;
    void SetLevelData(const SaveData::LevelSaveData& levelSaveData);

    void Describe(Engine::Fields& fields) override;

    /// Fires when the best score has changed.
    Engine::Signal<> Updated;

private:
    bool IsFirstOfTheGame() const { return _cityId == 1 && _id == 1; }

    int _id = -1;
    int _cityId = -1;
    bool _epilogueLevel = false;
    std::string _scene;
    int _maxScoreAchieved = 0;
    int _maxPossibleScore = 0;
    LevelState _state;
    std::optional<LevelState> _oldState;
    std::optional<SaveData::LevelMidProgress> _levelMidProgressCached;
};

}  // namespace Levels
