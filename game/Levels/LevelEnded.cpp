/*
 * Turns the level-ended event into saved progress: the selected level takes the scores, its town
 * may open its epilogues, and a main level unlocks the one after it. The order matters. The scores
 * must be recorded before the town is asked whether its levels are perfected, and saving comes
 * last so that the file holds all these changes.
 */
#include "game/Levels/LevelEnded.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "game/Levels/CityData.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Levels/SelectedLevel.h"
#include "game/UI/BusSceneManagement.h"

namespace Levels {

void LevelEnded::Describe(Engine::Fields& fields) {
    fields.Required("levelEndedEvent", _levelEndedEvent);
    fields.Required("currentScore", _currentScore);
    fields.Required("maxScore", _maxScore);
    fields.Required("newCityUnlocked", _newCityUnlocked);
    fields.Required("selectedLevel", _selectedLevel);
    fields.Required("levelConfiguration", _levelConfiguration);
}

void LevelEnded::OnCreate() {
    _levelEndedEvent->Register(this, &LevelEnded::OnLevelEnd);
}

void LevelEnded::OnLevelEnd() {
    // The bus drives on behind the closing curtain, but a restart or a reset of progress has given this run up.
    if (UI::BusSceneManagement::IsLeavingScene() || !_selectedLevel || !_selectedLevel->Value()) return;
    LevelConfiguration& catalogue = _levelConfiguration->CurrentConfiguration();
    LevelData& level = *_selectedLevel->Value();
    CityData& city = *catalogue.GetCityData(level.CityId());

    // Cleared on each recorded run, so that a town unlocked by an earlier run is not announced
    // again.
    _newCityUnlocked->SetValue(false);
    level.ResetMidProgressData();
    level.UpdateLevel(_currentScore->Value(), _maxScore->Value());
    if (city.AllLevelsPerfected()) city.UnlockEpilogues();
    if (city.IsMainLevel(level.ID())) UnlockLevelAfter(level);
    catalogue.SaveProgress();
}

void LevelEnded::UnlockLevelAfter(const LevelData& level) {
    const Engine::Ref<LevelData> next =
        _levelConfiguration->CurrentConfiguration().GetNextLevelDataWithoutEpilogues(level.CityId(), level.ID());
    // Replaying a level whose successor is already open ends here and leaves the new-town flag
    // false.
    if (!next || next->Unlocked()) return;
    next->Unlock();
    if (next->CityId() == level.CityId()) return;
    _newCityUnlocked->SetValue(true);
    Engine::Log::Info("SET _newCityUnlocked");
}

}  // namespace Levels
