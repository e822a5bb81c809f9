#include "game/MidProgress/MidProgressEntityLoader.h"

#include <memory>

#include "engine/Scene/Fields.h"
#include "game/MidProgress/MidProgressLoaderRepository.h"
#include "game/MidProgress/MidProgressSeatLoader.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"

namespace MidProgress {

using Levels::SaveData::EntitiesSaveData::EntitySaveData;

void MidProgressEntityLoader::Describe(Engine::Fields& fields) {
    MidProgressLoaderBase::Describe(fields);
    fields.Required("movableEntity", _movableEntity);
    fields.Required("peopleQueue", _peopleQueue);
    fields.Required("midProgressLoaderRepository", _midProgressLoaderRepository);
}

void MidProgressEntityLoader::PrepareLoad(const ObjectSaveData* /*objectSaveData*/) {
    _defaultSeat = _movableEntity->GetSeat();
    if (_defaultSeat) _movableEntity->LeaveSeat();
}

void MidProgressEntityLoader::Load(const ObjectSaveData& objectSaveData, int /*currentStop*/) {
    const auto* record = Expect<EntitySaveData>(objectSaveData);
    if (!record) return;
    const auto loader = _midProgressLoaderRepository->GetLoaderById(record->PositionData.SeatID);
    if (const auto* seatLoader = loader.As<MidProgressSeatLoader>()) TakeSeat(seatLoader->GetSeat());
}

void MidProgressEntityLoader::FinishLoad() {
    if (!_movableEntity->GetSeat()) TakeSeat(_defaultSeat);
    Engine::SceneObject& object = _movableEntity->Owner();
    if (_movableEntity->GetSeat() || !object.IsActive() || _peopleQueue->IsWaiting(*_movableEntity)) return;

    // It boarded at a stop that is now far behind, and perhaps hidden.
    object.SetParent(nullptr);
    _peopleQueue->AddMovableEntity(*_movableEntity);
    _movableEntity->PressAnimation(false, false, false);
}

void MidProgressEntityLoader::TakeSeat(Engine::Ref<Seat> seat) {
    // An entity is hidden until its stop comes, and cannot have been seated before then.
    if (!seat || seat->IsFilled() || !_movableEntity->Owner().IsActive()) return;
    seat->FillFromQueue(*_movableEntity, *_peopleQueue);
}

std::shared_ptr<ObjectSaveData> MidProgressEntityLoader::GetSaveData() const {
    const Seat* seat = _movableEntity->GetSeat();
    if (!seat || _movableEntity->WillGoDown()) return nullptr;
    auto record = NewRecord<EntitySaveData>();
    record->PositionData.SeatID = seat->GetSeatID();
    return record;
}

}  // namespace MidProgress
