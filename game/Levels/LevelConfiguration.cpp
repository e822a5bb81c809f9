/*
 * Holds the ordered list of towns and turns pairs of city and level ids into levels, including the
 * step from one town into the next. It also sums perfected levels over all towns whenever one
 * reports an update. For saving, GetLevelProgress gathers the state of the towns into one record,
 * and SetLevelProgress hands such a record back to them piece by piece.
 */
#include "game/Levels/LevelConfiguration.h"

#include <algorithm>
#include <ctime>

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "game/Achievements/AchievementStat.h"
#include "game/Levels/CityData.h"
#include "game/Levels/SaveData/SaveSystem.h"

namespace Levels {

using Engine::Ref;

void CurrentLevelConfiguration::Describe(Engine::Fields& fields) {
    fields.Optional("demoLevelConfiguration", _demoLevelConfiguration);
    fields.Required("gameLevelConfiguration", _gameLevelConfiguration);
}

void LevelConfiguration::Describe(Engine::Fields& fields) {
    fields.Required("mainMenu", _mainMenu);
    fields.Required("cities", _cities);
    fields.Required("allLevelsPerfected", _allLevelsPerfected);
}

void LevelConfiguration::SetLastCityPressed(int cityId, int levelId) {
    _lastCityPressed = cityId;
    _lastLevelPressed = levelId;
}

Ref<CityData> LevelConfiguration::GetCityData(int cityId) const {
    // An unknown id becomes index -1, which GetCityDataByIndex answers with none.
    return GetCityDataByIndex(GetCityIndex(cityId));
}

int LevelConfiguration::GetCityIndex(int cityId) const {
    const auto found = std::ranges::find(_cities, cityId, &CityData::ID);
    return found == _cities.end() ? -1 : static_cast<int>(found - _cities.begin());
}

Ref<CityData> LevelConfiguration::GetCityDataByIndex(int cityIndex) const {
    return cityIndex >= 0 && cityIndex < std::ssize(_cities) ? _cities[cityIndex] : nullptr;
}

Ref<CityData> LevelConfiguration::GetNextCityData(int cityId) const {
    const int index = GetCityIndex(cityId);
    // Without this check an unknown id would give -1 + 1 = 0, and so the first town.
    return index < 0 ? nullptr : GetCityDataByIndex(index + 1);
}

int LevelConfiguration::LastUnlockedCityIndex() const {
    // Finds the first locked town and steps back one. Unlocked, unlocked, locked gives 2 - 1 = 1;
    // a locked first town gives -1, and so does an empty list.
    return static_cast<int>(std::ranges::find_if_not(_cities, &CityData::IsUnlocked) - _cities.begin()) - 1;
}

Ref<LevelData> LevelConfiguration::GetLevelData(int cityId, int levelId) const {
    const Ref<CityData> city = GetCityData(cityId);
    return city ? city->GetLevelData(levelId) : nullptr;
}

Ref<LevelData> LevelConfiguration::GetNextLevelData(int cityId, int levelId) const {
    const Ref<CityData> city = GetCityData(cityId);
    return city ? OrFirstOfNextCity(city->GetNextLevelData(levelId), cityId) : nullptr;
}

Ref<LevelData> LevelConfiguration::GetNextLevelDataWithoutEpilogues(int cityId, int levelId) const {
    const Ref<CityData> city = GetCityData(cityId);
    return city ? OrFirstOfNextCity(city->GetNextLevelDataWithoutEpilogues(levelId), cityId) : nullptr;
}

Ref<LevelData> LevelConfiguration::OrFirstOfNextCity(Ref<LevelData> level, int cityId) const {
    const Ref<CityData> nextCity = GetNextCityData(cityId);
    // Moves on only when the town itself has no next level. After the last town there is none to
    // move to, and the result stays none.
    return !level && nextCity ? nextCity->GetFirstLevel() : level;
}

Ref<LevelData> LevelConfiguration::LastUnlockedLevel() const {
    // Goes by completion, not by unlocking: it takes the first town with an uncompleted main
    // level, then the first such level in it. None means that every main level is completed.
    const auto city = std::ranges::find_if_not(_cities, &CityData::AllCityCompleted);
    return city == _cities.end() ? nullptr : (*city)->GetLastLevelNotCompleted();
}

bool LevelConfiguration::IsLastLevelWithoutEpiloguesInCity(int cityId, int levelId) const {
    const Ref<CityData> city = GetCityData(cityId);
    // Also true for an unknown city, and for an epilogue's id, which has no successor among the
    // main levels.
    return !city || !city->GetNextLevelDataWithoutEpilogues(levelId);
}

bool LevelConfiguration::IsEpilogueLevel(int cityId, int levelId) const {
    const Ref<CityData> city = GetCityData(cityId);
    return city && city->IsEpilogueLevel(levelId);
}

void LevelConfiguration::Initialize() {
    for (const auto& city : _cities) {
        city->Updated.Register(this, &LevelConfiguration::CityUpdated);
        city->Initialize();
    }
}

void LevelConfiguration::CheckAchievements() {
    for (const auto& city : _cities) city->CheckAchievements();
    // The towns' checks do not fire Updated, so the total has to be refreshed here.
    CityUpdated();
}

void LevelConfiguration::CityUpdated() {
    // Summed afresh each time rather than added to, so repeated updates cannot count a level
    // twice.
    int perfected = 0;
    for (const auto& city : _cities) perfected += city->PerfectedLevels();
    _allLevelsPerfected->SetValue(perfected);
}

void LevelConfiguration::Reset() {
    // These are ids, not indexes.
    SetLastCityPressed(1, 1);
    for (const auto& city : _cities) city->Reset();
}

SaveData::LevelProgress LevelConfiguration::GetLevelProgress() const {
    SaveData::LevelProgress progress;
    progress.LastCityPlayed = _lastCityPressed;
    progress.LastLevelPlayed = _lastLevelPressed;
    progress.Time = std::time(nullptr);
    // Both optionals are filled even if there are no towns, because SetLevelProgress reads an
    // absent one as nothing to restore.
    auto& levels = progress.LevelSaveDatas.emplace();
    auto& visits = progress.VisitedCities.emplace();
    for (const auto& city : _cities) {
        std::ranges::copy(city->GetLevelProgress(), std::back_inserter(levels));
        visits[city->ID()] = city->Visited();
    }
    return progress;
}

void LevelConfiguration::SetLevelProgress(const SaveData::LevelProgress& levelProgress) {
    SetLastCityPressed(levelProgress.LastCityPlayed, levelProgress.LastLevelPlayed);
    // A record without this part leaves the levels as they are, and the same goes for the visits
    // below.
    if (levelProgress.LevelSaveDatas) {
        for (const auto& record : *levelProgress.LevelSaveDatas) RestoreLevel(record);
    }
    if (levelProgress.VisitedCities) {
        for (const auto& [cityId, visited] : *levelProgress.VisitedCities) RestoreVisit(cityId, visited);
    }
}

void LevelConfiguration::RestoreLevel(const SaveData::LevelSaveData& record) {
    const Ref<LevelData> level = GetLevelData(record.CityID, record.ID);
    // A saved level that the configuration does not know is logged and skipped, and the loop in
    // SetLevelProgress carries on with the next record.
    if (!level) return Engine::Log::Error("Failed loading level city id: {0} level id: {1}", record.CityID, record.ID);
    level->SetLevelData(record);
}

void LevelConfiguration::RestoreVisit(int cityId, bool visited) {
    const Ref<CityData> city = GetCityData(cityId);
    if (!city) return Engine::Log::Error("Failed loading city id: {0}", cityId);
    city->SetVisited(visited);
}

// Gathers a new record at each call. Neither Reset nor SetLevelProgress calls this.
void LevelConfiguration::SaveProgress() const {
    SaveData::SaveSystem::TrySaveData(GetLevelProgress(), SaveData::SaveSystem::ProgressFile);
}

}  // namespace Levels
