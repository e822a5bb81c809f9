/*
 * Two small components that prepare a seat: one adds a characteristic when it starts, the other
 * waits for an entity's activation and then fills the seat with it from the queue.
 */
#include "game/Seats/SeatSetup.h"

#include "engine/Scene/Fields.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"

namespace Seats {

void DefaultSeatCharacteristic::Describe(Engine::Fields& fields) {
    fields.Required("seatCharacteristic", _seatCharacteristic);
    fields.Required("seat", _seat);
}

void DefaultSeatCharacteristic::OnStart() {
    _seat->AddSeatCharacteristic(*_seatCharacteristic);
}

void SetSeatOnStart::Describe(Engine::Fields& fields) {
    fields.Required("movableEntity", _movableEntity);
    fields.Required("seat", _seat);
    fields.Required("peopleQueue", _peopleQueue);
}

void SetSeatOnStart::OnCreate() {
    // Only subscribes; the seat is filled when the signal fires, not at creation.
    _movableEntity->EntityActivated.Register(this, &SetSeatOnStart::SetDefaultSeat);
}

void SetSeatOnStart::SetDefaultSeat() {
    _seat->FillFromQueue(*_movableEntity, *_peopleQueue);
}

}  // namespace Seats
