/*
 * Keeps the list of existing seats, adding each at most once, and finds the first unfilled one by
 * walking it in order.
 */
#include "game/Seats/SeatRepository.h"

#include "game/Seats/Seat.h"
#include "game/Utils/Lists.h"

namespace Seats {

void SeatRepository::AddSeat(Seat& seat) {
    Utils::AddOnce(_allSeats, &seat);
}

void SeatRepository::RemoveSeat(Seat& seat) {
    std::erase(_allSeats, &seat);
}

Seat* SeatRepository::GetEmptySeat() const {
    for (const Engine::Ref<Seat>& seat : _allSeats) {
        if (!seat->IsFilled()) return seat.Get();
    }
    // Callers must expect null, both when all seats are filled and when there are none.
    return nullptr;
}

}  // namespace Seats
