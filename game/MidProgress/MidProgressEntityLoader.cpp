/*
 * Saves the seat of one entity and puts the entity back there. PrepareLoad remembers the present
 * seat and empties it if the entity can be moved, Load takes the recorded seat, and FinishLoad
 * looks after an entity that still has none: first its former seat, then the queue, then a free
 * seat that accepts it. The steps depend on that order, because the last one reads the seat that
 * the first one stored.
 */
#include "game/MidProgress/MidProgressEntityLoader.h"

#include <memory>

#include "engine/Core/Global.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/World.h"
#include "game/MidProgress/MidProgressLoaderRepository.h"
#include "game/MidProgress/MidProgressSeatLoader.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/MovePerson/PlaceTags.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"

namespace MidProgress {

using Levels::SaveData::EntitiesSaveData::EntitySaveData;

namespace {

// Takes the first match in the order of the world's list. Without a match the answer is null,
// which TakeSeat ignores.
Seat* FreeSeatFor(const People::MovableEntity& entity) {
    for (Seat* seat : Engine::Global<Engine::World>().FindAll<Seat>()) {
        if (!seat->IsFilled() && MovePerson::Accepts(seat->Owner(), &entity)) return seat;
    }
    return nullptr;
}

}  // namespace

void MidProgressEntityLoader::Describe(Engine::Fields& fields) {
    MidProgressLoaderBase::Describe(fields);
    fields.Required("movableEntity", _movableEntity);
    fields.Required("peopleQueue", _peopleQueue);
    fields.Required("midProgressLoaderRepository", _midProgressLoaderRepository);
}

void MidProgressEntityLoader::PrepareLoad(const ObjectSaveData* /*objectSaveData*/) {
    // Stored even when it is null, so that FinishLoad does not use a seat from an earlier load.
    _defaultSeat = _movableEntity->GetSeat();
    // Whoever cannot be moved is where it belongs, and could not be brought back from anywhere else.
    if (_defaultSeat && _movableEntity->CanBeMoved()) _movableEntity->LeaveSeat();
}

void MidProgressEntityLoader::Load(const ObjectSaveData& objectSaveData, int /*currentStop*/) {
    const auto* record = Expect<EntitySaveData>(objectSaveData);
    if (!record) return;
    // If the ID leads to no seat loader, or the seat does not accept this entity, it stays
    // unseated here and FinishLoad finds it a place.
    const auto loader = _midProgressLoaderRepository->GetLoaderById(record->PositionData.SeatID);
    const auto* seatLoader = loader.As<MidProgressSeatLoader>();
    if (seatLoader && MovePerson::Accepts(seatLoader->GetSeat()->Owner(), _movableEntity.Get()))
        TakeSeat(seatLoader->GetSeat());
}

void MidProgressEntityLoader::FinishLoad() {
    // Somebody else's record may have filled the former seat by now. TakeSeat then does nothing,
    // which is why the seat is checked again below.
    if (!_movableEntity->GetSeat()) TakeSeat(_defaultSeat);
    Engine::SceneObject& object = _movableEntity->Owner();
    // Whoever is seated, still hidden or already waiting needs no place in the queue.
    if (_movableEntity->GetSeat() || !object.IsActive() || _peopleQueue->IsWaiting(*_movableEntity)) return;

    // With a full queue and no fitting free seat, the entity stays where it is.
    if (!_peopleQueue->HasFreeCell()) return TakeSeat(FreeSeatFor(*_movableEntity));
    // It boarded at a stop that is now far behind, and perhaps hidden.
    object.SetParent(nullptr);
    _peopleQueue->AddMovableEntity(*_movableEntity);
    _movableEntity->PressAnimation(false, false, false);
}

// Does nothing when the seat cannot be taken, so callers have to check GetSeat to learn the
// outcome.
void MidProgressEntityLoader::TakeSeat(Engine::Ref<Seat> seat) {
    // An entity is hidden until its stop comes, and cannot have been seated before then.
    if (!seat || seat->IsFilled() || !_movableEntity->Owner().IsActive()) return;
    seat->FillFromQueue(*_movableEntity, *_peopleQueue);
}

std::shared_ptr<ObjectSaveData> MidProgressEntityLoader::GetSaveData() const {
    const Seat* seat = _movableEntity->GetSeat();
    // No record is written for an entity that is about to get off or has no seat. On a later load
    // it skips Load and is placed by FinishLoad alone.
    if (!seat || _movableEntity->WillGoDown()) return nullptr;
    auto record = NewRecord<EntitySaveData>();
    record->PositionData.SeatID = seat->GetSeatID();
    return record;
}

}  // namespace MidProgress
