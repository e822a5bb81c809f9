/*
 * Hands the concrete seat object classes to the type registry, one Add call per class.
 * SwitchedSeatObject is left out because it only serves as the base of AirConditioning and
 * BeachUmbrella.
 */
#include "game/Seats/SeatObjects/Types.h"

#include "game/Seats/SeatObjects/Instrument.h"
#include "game/Seats/SeatObjects/Speaker.h"
#include "game/Seats/SeatObjects/StreetLightHandler.h"
#include "game/Seats/SeatObjects/StreetLightWithMosquitos.h"
#include "game/Seats/SeatObjects/SwitchedSeatObjects.h"

namespace Seats::SeatObjects {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<AirConditioning>();
    types.Add<BeachUmbrella>();
    types.Add<Instrument>();
    types.Add<Speaker>();
    types.Add<StreetLightWithMosquitos>();
    types.Add<StreetLightHandler>();
}

}  // namespace Seats::SeatObjects
