/*
 * Saves the cell a block holds on a train grid and puts the block back there, in three passes.
 * PrepareLoad empties the block's tiles, Load fills the recorded cell, and FinishLoad looks for
 * room for a block that got none. _isLifted links the passes: Load and FinishLoad place only a
 * block that PrepareLoad lifted.
 */
#include "game/MidProgress/MidProgressGridObjectLoader.h"

#include <memory>
#include <utility>

#include "engine/Scene/Fields.h"
#include "game/Blocks/GridParent.h"
#include "game/Blocks/ObjectParent.h"
#include "game/Blocks/SidewalkGridLocator.h"
#include "game/Bus/BusStop.h"
#include "game/MidProgress/MidProgressGridParentLoader.h"
#include "game/MidProgress/MidProgressLoaderRepository.h"

namespace MidProgress {

using Levels::SaveData::EntitiesSaveData::GridObjectSaveData;

void MidProgressGridObjectLoader::Describe(Engine::Fields& fields) {
    MidProgressLoaderBase::Describe(fields);
    fields.Required("objectParent", _objectParent);
    fields.Required("midProgressLoaderRepository", _midProgressLoaderRepository);
    fields.Optional("sidewalkGridLocator", _sidewalkGridLocator);
}

void MidProgressGridObjectLoader::PrepareLoad(const ObjectSaveData* objectSaveData) {
    if (_objectParent->ShouldBeDown()) return _objectParent->ImmediateGoDown();
    // Luggage that came aboard before its stop could leave no room for the rest.
    const auto* stop = _objectParent->Owner().GetComponentInParent<Bus::BusStop>();
    // A block already aboard is lifted even without a record, since its cell may belong to another
    // block's record. One on the ground is lifted only with a record, and only if it has no stop
    // or its stop is reached.
    _isLifted = IsAboard() || (objectSaveData && (!stop || stop->IsReached()));
    if (_isLifted) _objectParent->EmptyTiles(false, false);
}

void MidProgressGridObjectLoader::Load(const ObjectSaveData& objectSaveData, int /*currentStop*/) {
    const auto* record = Expect<GridObjectSaveData>(objectSaveData);
    if (!record || !_isLifted) return;
    const auto* grid =
        _midProgressLoaderRepository->GetLoaderById(record->GridParentId).As<MidProgressGridParentLoader>();
    // A missing grid, or one that is not a train, leaves the block to FinishLoad.
    if (grid && grid->GridParent()->IsTrain()) grid->GridParent()->Fill(*_objectParent, record->x, record->y);
}

void MidProgressGridObjectLoader::FinishLoad() {
    // Resets the flag, so a second call does nothing.
    if (!std::exchange(_isLifted, false) || _objectParent->GetOccupiedInfo()) return;
    const auto lastGrid = _objectParent->GridParent();
    if (lastGrid && lastGrid->Owner().IsActiveInHierarchy()) lastGrid->Fill(*_objectParent);
    if (_sidewalkGridLocator && !_objectParent->GetOccupiedInfo())
        _sidewalkGridLocator->TryToPlaceObject(*_objectParent);
}

std::shared_ptr<ObjectSaveData> MidProgressGridObjectLoader::GetSaveData() const {
    if (!IsAboard() || _objectParent->WillGoDown()) return nullptr;
    auto record = NewRecord<GridObjectSaveData>();
    record->GridParentId = _objectParent->GridParent()->GetId();
    record->x = _objectParent->X();
    record->y = _objectParent->Y();
    return record;
}

bool MidProgressGridObjectLoader::IsAboard() const {
    // Occupancy is tested first, so the grid is read only for a placed block.
    return _objectParent->GetOccupiedInfo() && _objectParent->GridParent()->IsTrain();
}

}  // namespace MidProgress
