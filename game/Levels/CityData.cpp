/*
 * Answers questions about one town's levels and keeps its achievement statistics in step with
 * them. Main levels and epilogues live in two ordered lists, and the order decides which level
 * comes next. After Initialize, a level's Updated signal leads to a recount and then to the town's
 * own Updated, so the news travels upwards from level to town.
 */
#include "game/Levels/CityData.h"

#include <algorithm>

#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Fields.h"
#include "game/Achievements/AchievementConfig.h"

namespace Levels {
namespace {

using Engine::Ref;

Ref<LevelData> WithId(const CityData::LevelList& levels, int levelId) {
    const auto found = std::ranges::find(levels, levelId, &LevelData::ID);
    return found == levels.end() ? nullptr : *found;
}

Ref<LevelData> After(const CityData::LevelList& levels, int levelId) {
    const auto found = std::ranges::find(levels, levelId, &LevelData::ID);
    // The distance to the end covers both failures. With ids 1, 2, 3, id 2 is 2 from the end and
    // gives 3; id 3 is 1 away and an unknown id 0 away, and both give none.
    return levels.end() - found > 1 ? *std::next(found) : nullptr;
}

}  // namespace

void CityData::Describe(Engine::Fields& fields) {
    fields.Required("id", _id);
    fields.Optional("overrideColors", _overrideColors);
    fields.Optional("folderColorName", _folderColorName);
    fields.Optional("mainColorsFolder", _mainColorsFolder);
    fields.Optional("citySong", _citySong);
    fields.Optional("completedAchievementStat", _completedAchievementStat);
    fields.Optional("perfectedAchievementStat", _perfectedAchievementStat);
    fields.Optional("epilogueUnlocked", _epilogueUnlocked);
    fields.Required("levels", _levels);
    fields.Optional("epilogues", _epilogues);
}

CityData::LevelList CityData::AllLevels() const {
    LevelList all = _levels;
    all.insert(all.end(), _epilogues.begin(), _epilogues.end());
    return all;
}

Ref<LevelData> CityData::GetLevelData(int levelId) const {
    // An id in neither list is looked up among the epilogues and gives none.
    return WithId(IsMainLevel(levelId) ? _levels : _epilogues, levelId);
}

Ref<LevelData> CityData::GetMainLevelDataByIndex(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < std::ssize(_levels) ? _levels[levelIndex] : nullptr;
}

Ref<LevelData> CityData::GetNextLevelData(int levelId) const {
    if (IsEpilogueLevel(levelId)) return After(_epilogues, levelId);
    if (const Ref<LevelData> next = After(_levels, levelId)) return next;
    // After gives none for an unknown id as well as for the last level, hence the IsMainLevel
    // test. The unlock test also rules out an empty list before front().
    return IsMainLevel(levelId) && AreEpiloguesActuallyUnlocked() ? _epilogues.front() : nullptr;
}

Ref<LevelData> CityData::GetNextLevelDataWithoutEpilogues(int levelId) const {
    return After(_levels, levelId);
}

Ref<LevelData> CityData::GetLastLevelNotCompleted() const {
    // Takes the first uncompleted main level in list order, or none when all are completed.
    const auto found = std::ranges::find_if_not(_levels, &LevelData::Completed);
    return found == _levels.end() ? nullptr : *found;
}

bool CityData::IsMainLevel(int levelId) const {
    return WithId(_levels, levelId) != nullptr;
}

bool CityData::IsEpilogueLevel(int levelId) const {
    return WithId(_epilogues, levelId) != nullptr;
}

bool CityData::IsUnlocked() const {
    return !_levels.empty() && _levels.front()->Unlocked();
}

bool CityData::AllCityCompleted() const {
    return std::ranges::all_of(_levels, &LevelData::Completed);
}

bool CityData::AllLevelsPerfected() const {
    return std::ranges::all_of(_levels, &LevelData::Perfected);
}

bool CityData::IsPerfected() const {
    return std::ranges::all_of(AllLevels(), &LevelData::Perfected);
}

int CityData::PerfectedLevels() const {
    return static_cast<int>(std::ranges::count_if(AllLevels(), &LevelData::Perfected));
}

bool CityData::AreEpiloguesUnlocked() const {
    return !_epilogues.empty() && _epilogues.front()->OldState().value_or(LevelState()).Unlocked;
}

bool CityData::AreEpiloguesActuallyUnlocked() const {
    return !_epilogues.empty() && _epilogues.front()->Unlocked();
}

void CityData::Initialize() {
    for (const auto& level : AllLevels()) {
        // Registering comes first, so that an update raised during the level's Initialize would be
        // heard.
        level->Updated.Register(this, &CityData::LevelUpdated);
        level->Initialize();
    }
}

void CityData::LevelUpdated() {
    // The statistics are set before Updated fires, so listeners find them current.
    Recount();
    Updated.Fire();
}

void CityData::CheckAchievements() {
    // Recounts without firing Updated; LevelConfiguration refreshes its own total after calling
    // this on its towns.
    Recount();
    if (_epilogueUnlocked && std::ranges::all_of(_epilogues, &LevelData::Unlocked)) _epilogueUnlocked->MarkAsComplete();
}

void CityData::Recount() {
    // Completion counts main levels only, while perfection includes epilogues: 10 main levels and
    // 2 epilogues, all completed and perfected, give 10 and 12.
    const auto completed = static_cast<int>(std::ranges::count_if(_levels, &LevelData::Completed));
    if (_completedAchievementStat) _completedAchievementStat->SetValue(completed);
    if (_perfectedAchievementStat) _perfectedAchievementStat->SetValue(PerfectedLevels());
}

void CityData::UnlockEpilogues() {
    for (const auto& epilogue : _epilogues) epilogue->Unlock();
    if (_epilogueUnlocked) _epilogueUnlocked->MarkAsComplete();
}

void CityData::Reset() {
    for (const auto& level : AllLevels()) level->Reset();
    _visited = false;
}

std::vector<SaveData::LevelSaveData> CityData::GetLevelProgress() const {
    std::vector<SaveData::LevelSaveData> records;
    for (const auto& level : AllLevels()) records.push_back(level->GetSaveData());
    return records;
}

void CityData::UnlockAll() {
    for (const auto& level : AllLevels()) level->Unlock();
}

void CityData::PerfectAll() {
    for (const auto& level : AllLevels()) level->UpdateLevel(1, 1);
}

void CityData::CompleteAll() {
    for (const auto& level : AllLevels()) level->UpdateLevel(0, 1);
}

}  // namespace Levels
