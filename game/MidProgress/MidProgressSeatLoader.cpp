/*
 * Saves a seat only while it is dirty and makes it dirty again on load.
 */
#include "game/MidProgress/MidProgressSeatLoader.h"

#include <memory>

#include "engine/Scene/Fields.h"
#include "game/People/PersonAction.h"
#include "game/Seats/Seat.h"

namespace MidProgress {

using Levels::SaveData::EntitiesSaveData::DirtySaveData;

void MidProgressSeatLoader::Describe(Engine::Fields& fields) {
    MidProgressLoaderBase::Describe(fields);
    fields.Required("seat", _seat);
    fields.Required("getDirtySeatOnGoDown", _getDirtySeatOnGoDown);
}

void MidProgressSeatLoader::Load(const ObjectSaveData& objectSaveData, int /*currentStop*/) {
    const auto* record = dynamic_cast<const DirtySaveData*>(&objectSaveData);
    // Load only adds dirt: a record with Dirty false changes nothing.
    if (record && record->Dirty) _getDirtySeatOnGoDown->SetDirty(*_seat);
}

std::shared_ptr<ObjectSaveData> MidProgressSeatLoader::GetSaveData() const {
    // No record stands for a clean seat, so a save holds only the dirty ones.
    if (!_seat->IsDirty()) return nullptr;
    auto record = NewRecord<DirtySaveData>();
    record->Dirty = true;
    return record;
}

}  // namespace MidProgress
