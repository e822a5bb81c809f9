/*
 * Keeps one level's flags, best score and unfinished play, and turns them into a save record and
 * back. `_state` holds the flags as they are, `_oldState` those the card last showed, and the
 * difference between them is the news the card has yet to show. Unlocking and finished runs change
 * `_state`, while loading and resetting set both.
 */
#include "game/Levels/LevelData.h"

#include "engine/Core/Global.h"
#include "engine/Data/SceneLoader.h"
#include "engine/Scene/Fields.h"

namespace Levels {

void LevelData::Describe(Engine::Fields& fields) {
    fields.Optional("id", _id);
    fields.Optional("cityId", _cityId);
    fields.Optional("epilogueLevel", _epilogueLevel);
    fields.Required("scene", _scene);
    fields.Optional("unlocked", _state.Unlocked);
}

bool LevelData::HasScene() const {
    return Engine::Global<Engine::SceneLoader>().Exists(_scene);
}

void LevelData::Initialize() {
    if (!_oldState) _oldState = LevelState();
}

void LevelData::Unlock() {
    // The snapshot must be taken before the flag changes. Taken afterwards it would already
    // contain the unlock, and IsUpdated would find nothing new.
    if (!_oldState) ConsolidateOldState();
    _state.Unlocked = true;
}

void LevelData::UpdateLevel(int currentScoreValue, int maxScoreValue) {
    if (Perfected()) return;
    _maxPossibleScore = maxScoreValue;
    _state.Completed = true;
    const bool perfect = currentScoreValue == maxScoreValue;
    // A best above the maximum stems from an older, larger version of the level.
    const bool bestStands = currentScoreValue <= _maxScoreAchieved && _maxScoreAchieved <= maxScoreValue;
    // With a best of 8 out of 10, a run of 7 or 8 ends here and a 9 goes on. A best of 12 against
    // a maximum of 10 does not stand, so even a 7 replaces it.
    if (bestStands && !perfect) return;
    _maxScoreAchieved = currentScoreValue;
    _state.Perfected = perfect;
    Updated.Fire();
}

void LevelData::Reset() {
    _state = {.Unlocked = IsFirstOfTheGame()};
    _maxScoreAchieved = 0;
    _maxPossibleScore = 0;
    // All flags are false here, so the first level, unlocked again above, counts as updated.
    _oldState = LevelState();
    ResetMidProgressData();
}

bool LevelData::HasMidLevelProgress() const {
    return _levelMidProgressCached && _levelMidProgressCached->ObjectSaveDatas &&
           _levelMidProgressCached->CurrentStop > 0;
}

SaveData::LevelSaveData LevelData::GetSaveData() const {
    return {.ID = _id,
            .CityID = _cityId,
            .MaxScoreAchieved = _maxScoreAchieved,
            .MaxScorePossible = _maxPossibleScore,
            .Perfected = Perfected(),
            .Unlocked = Unlocked(),
            .Completed = Completed(),
            .OldState = _oldState,
            .LevelMidProgress = _levelMidProgressCached};
}

void LevelData::SetLevelData(const SaveData::LevelSaveData& levelSaveData) {
    _state = {levelSaveData.Perfected, levelSaveData.Completed, levelSaveData.Unlocked};
    _maxScoreAchieved = levelSaveData.MaxScoreAchieved;
    _maxPossibleScore = levelSaveData.MaxScorePossible;
    _levelMidProgressCached = levelSaveData.LevelMidProgress;
    _oldState = levelSaveData.OldState.value_or(_state);
    // The map greets a player who has yet to finish anything by unlocking the first card.
    if (!levelSaveData.OldState && IsFirstOfTheGame() && !Completed()) _oldState->Unlocked = false;
}

}  // namespace Levels
