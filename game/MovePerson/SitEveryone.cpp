/*
 * When its input action is performed, puts waiting entities on empty seats one at a time, until
 * the starting count is used up or either side runs out.
 */
#include "game/MovePerson/SitEveryone.h"

#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"
#include "game/Seats/SeatRepository.h"

namespace MovePerson {

void SitEveryone::Describe(Engine::Fields& fields) {
    fields.Required("seatEveryone", _seatEveryone);
    fields.Required("seatRepository", _seatRepository);
    fields.Required("peopleQueue", _peopleQueue);
}

void SitEveryone::OnStart() {
    _seatEveryone->Performed.Register(this, &SitEveryone::SeatEveryone);
}

void SitEveryone::SeatEveryone() const {
    // The count is read once, before RemoveFromQueue changes the queue, so the loop makes at most
    // that many passes.
    for (int waiting = _peopleQueue->PeopleInSideWalk(); waiting > 0; --waiting) {
        People::MovableEntity* entity = _peopleQueue->GetFirstMovableEntity();
        Seat* seat = _seatRepository->GetEmptySeat();
        if (!entity || !seat) return;
        seat->FillSeat(*entity);
        entity->PressAnimation(false, false, true);
        _peopleQueue->RemoveFromQueue(*entity);
    }
}

}  // namespace MovePerson
