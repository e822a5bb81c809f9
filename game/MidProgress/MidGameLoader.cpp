/*
 * Saves the unfinished play of a level and restores it through the loaders of the scene. On the
 * save event, each loader may give a record, and these go with the stop and the score into the
 * selected level. On the load event, the records travel back in three passes: all loaders prepare,
 * the records are loaded in a fixed order, and all loaders finish. Progress that does not fit the
 * level is dropped in OnStart.
 */
#include "game/MidProgress/MidGameLoader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/World.h"
#include "game/Bus/BusStop.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SelectedLevel.h"
#include "game/MidProgress/MidProgressLoaderBase.h"
#include "game/MidProgress/MidProgressLoaderRepository.h"
#include "game/UI/BusSceneManagement.h"

namespace MidProgress {

namespace {

using namespace Levels::SaveData::EntitiesSaveData;
using Levels::SaveData::LevelMidProgress;
using Record = std::pair<int, const ObjectSaveData*>;

/// Passengers come last, so that they are scored against their restored surroundings.
enum class RestoreOrder { Dirt, Blocks, Props, Entities, Others };

// The casts also match derived classes, so the first fitting test decides. A record of none of
// these classes is sorted behind the rest.
RestoreOrder OrderOnType(const Record& record) {
    if (dynamic_cast<const DirtySaveData*>(record.second)) return RestoreOrder::Dirt;
    if (dynamic_cast<const GridObjectSaveData*>(record.second)) return RestoreOrder::Blocks;
    if (dynamic_cast<const InteractableObjectSaveState*>(record.second)) return RestoreOrder::Props;
    if (dynamic_cast<const EntitySaveData*>(record.second)) return RestoreOrder::Entities;
    return RestoreOrder::Others;
}

// Leaves out null records, because Load takes a reference. The result points into the given
// objects and must not outlive them.
std::vector<Record> InRestoreOrder(const LevelMidProgress::Objects& objects) {
    std::vector<Record> records;
    for (const auto& [id, record] : objects) {
        if (record) records.emplace_back(id, record.get());
    }
    // Sorts by the order of the enum's values; the stable sort keeps the map's order within a
    // group.
    std::ranges::stable_sort(records, {}, OrderOnType);
    return records;
}

int PointsLeftAt(int stop) {
    int points = 0;
    for (const auto* each : Engine::Global<Engine::World>().FindAll<Bus::BusStop>()) points += each->PointsLeftAt(stop);
    return points;
}

// A loader whose object is already marked for destruction counts as gone, although the reference
// is still set.
bool IsPresent(Engine::Ref<MidProgressLoaderBase> loader) {
    return loader && !loader->Owner().IsDoomed();
}

}  // namespace

// The pointer leads into the level's own progress, so it must not be kept once that is reset or
// replaced.
const LevelMidProgress* SavedProgress(const Levels::SelectedLevel& selectedLevel) {
    const auto level = selectedLevel.Value();
    return level && level->HasMidLevelProgress() ? &*level->MidLevelProgress() : nullptr;
}

void MidGameLoader::Describe(Engine::Fields& fields) {
    fields.Required("loadMidLevelProgressEvent", _loadMidLevelProgressEvent);
    fields.Required("saveMidLevelProgressEvent", _saveMidLevelProgressEvent);
    fields.Required("midProgressLoaderRepository", _midProgressLoaderRepository);
    fields.Optional("loaders", _loaders);
    fields.Required("selectedLevel", _selectedLevel);
    fields.Required("currentStop", _currentStop);
    fields.Required("levelConfiguration", _levelConfiguration);
    fields.Required("currentScore", _currentScore);
    fields.Required("maxScore", _maxScore);
    fields.Required("canShowComplains", _canShowComplains);
}

void MidGameLoader::OnCreate() {
    _midProgressLoaderRepository->AddAllLoaders(_loaders);
    _loadMidLevelProgressEvent->Register(this, &MidGameLoader::Load);
    _saveMidLevelProgressEvent->Register(this, &MidGameLoader::Save);
}

// The counterpart of AddAllLoaders in OnCreate, so that the repository does not keep the loaders
// of a scene that is gone.
void MidGameLoader::OnDestroy() {
    _midProgressLoaderRepository->CleanAllLoaders();
}

void MidGameLoader::DropImpossibleProgress() {
    const LevelMidProgress* saved = SavedProgress(*_selectedLevel);
    if (!saved) return;
    // The maximum itself does not fit, since no round is left to play there: with a maximum of 3,
    // the stops 0 to 2 pass.
    const bool stopFits = saved->CurrentStop < _currentStop->MaxValue();
    // Nobody can have earned the points that are still to come. With a maximum of 100 and 40
    // points left at the saved stop, only scores from 0 to 60 pass.
    const bool scoreFits =
        saved->CurrentScore >= 0 && saved->CurrentScore <= _maxScore->Value() - PointsLeftAt(saved->CurrentStop);
    if (stopFits && scoreFits) return;
    Engine::Log::Error("Unfinished play at stop {0} with score {1} does not fit this level, which starts afresh",
                       saved->CurrentStop, saved->CurrentScore);
    // Comes after the log line, which still reads the progress that this removes.
    _selectedLevel->Value()->ResetMidProgressData();
}

void MidGameLoader::Save() {
    // The level plays on behind the closing curtain, and a save then would undo a restart.
    if (UI::BusSceneManagement::IsLeavingScene() || !_selectedLevel->Value()) return;

    LevelMidProgress progress{_currentStop->Value(), _currentScore->Value(), LevelMidProgress::Objects{}};
    for (const auto& loader : _loaders) {
        if (!IsPresent(loader)) continue;
        // A loader that gives no record is simply missing from the save, and gets null in
        // PrepareLoad later. If two records share an ID, the first one stays.
        if (const auto record = loader->GetSaveData()) progress.ObjectSaveDatas->emplace(record->ID, record);
    }
    _selectedLevel->Value()->SetMidProgressData(std::move(progress));
    _levelConfiguration->CurrentConfiguration().SaveProgress();
}

Engine::Routine MidGameLoader::LoadAtEndOfFrame() {
    // The level script restores the stops on the same event.
    co_await Engine::EndOfFrame{};
    // Looked up after the wait, not before, because the progress may have been reset or replaced
    // in the meantime.
    const LevelMidProgress* saved = SavedProgress(*_selectedLevel);
    if (saved) Restore(*saved);
}

void MidGameLoader::Restore(const LevelMidProgress& saved) {
    const LevelMidProgress::Objects& objects = *saved.ObjectSaveDatas;
    // All loaders prepare before any record is loaded. If two passengers have swapped seats since
    // the level began, both seats must be empty first, as a filled seat is not taken.
    for (const auto& loader : _loaders) {
        if (!IsPresent(loader)) continue;
        const auto found = objects.find(loader->ID());
        loader->PrepareLoad(found == objects.end() ? nullptr : found->second.get());
    }

    // Only now, since emptying a seat allows complaints again.
    _canShowComplains->SetValue(false);
    _currentScore->SetValue(saved.CurrentScore);
    // A record whose loader is no longer in the scene is skipped, and the others are still
    // restored.
    for (const auto& [id, record] : InRestoreOrder(objects)) {
        const auto loader = _midProgressLoaderRepository->GetLoaderById(id);
        if (IsPresent(loader)) loader->Load(*record, saved.CurrentStop);
    }
    // A separate pass, since only after the last record is it known which seats are left for those
    // who have none.
    for (const auto& loader : _loaders) {
        if (IsPresent(loader)) loader->FinishLoad();
    }
    // Switches complaints on whatever the value was before the restore.
    _canShowComplains->SetValue(true);
}

}  // namespace MidProgress
