/*
 * Hands the seat components and assets, including those of SeatBaking, to the type registry. The
 * nested SeatObjects namespace has its own function of the same name, which this one does not
 * call, so a registry that needs the seat objects too must be passed to both.
 */
#include "game/Seats/Types.h"

#include "game/Seats/BakedSeats.h"
#include "game/Seats/ForceUpdateSeatEveryUpdate.h"
#include "game/Seats/InteractiveSeat.h"
#include "game/Seats/Seat.h"
#include "game/Seats/SeatFood.h"
#include "game/Seats/SeatRepository.h"
#include "game/Seats/SeatSetup.h"
#include "game/Seats/SeatUpdater.h"

namespace Seats {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<DefaultSeatCharacteristic>();
    types.Add<Food>();
    types.Add<ForceUpdateSeatEveryUpdate>();
    types.Add<InteractiveSeat>();
    types.Add<MoveSeatFood>();
    types.Add<MusicCharacteristic>();
    types.Add<Seat>();
    types.Add<SeatBaking::BakedSeats>();
    types.Add<SeatBaking::CurrentSeatsLocator>();
    types.Add<SeatCharacteristic>();
    types.Add<SeatFood>();
    types.Add<SeatRepository>();
    types.Add<SeatType>();
    types.Add<SeatUpdater>();
    types.Add<SetSeatOnStart>();
}

}  // namespace Seats
