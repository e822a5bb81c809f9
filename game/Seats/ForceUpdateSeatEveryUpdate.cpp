#include "game/Seats/ForceUpdateSeatEveryUpdate.h"

#include "engine/Scene/Fields.h"
#include "game/Seats/Seat.h"
#include "game/Seats/SeatUpdater.h"

namespace Seats {

void ForceUpdateSeatEveryUpdate::Describe(Engine::Fields& fields) {
    fields.Required("seatUpdater", _seatUpdater);
    fields.Required("seats", _seats);
}

void ForceUpdateSeatEveryUpdate::OnCreate() {
    _seatUpdater->SeatsUpdated.Register(this, &ForceUpdateSeatEveryUpdate::SeatsUpdated);
}

void ForceUpdateSeatEveryUpdate::SeatsUpdated() {
    // Its own re-score is announced too, and so is that of a second component which answers it.
    if (std::exchange(_isUpdating, true)) return;
    _seatUpdater->UpdateSeats(_seats);
    _isUpdating = false;
}

}  // namespace Seats
