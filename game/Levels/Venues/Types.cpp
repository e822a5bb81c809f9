/*
 * Adds the components of the special venues to the type registry: two level scripts, three airport
 * components and the oscillation. Each lives in its venue's own namespace, hence the qualified
 * names.
 */
#include "game/Levels/Venues/Types.h"

#include "game/Levels/Venues/Airport.h"
#include "game/Levels/Venues/MultipleStopSameSpotLevel.h"
#include "game/Levels/Venues/OscillationMovement.h"
#include "game/Levels/Venues/SingleStopLevel.h"

namespace Levels::Venues {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<Wedding::SingleStopLevel>();
    types.Add<Cinema::MultipleStopSameSpotLevel>();
    types.Add<Airport::FlightNumbers>();
    types.Add<Airport::FlightNumbersText>();
    types.Add<Airport::UpdatePeopleAboutToLeave>();
    types.Add<Beach::OscillationMovement>();
}

}  // namespace Levels::Venues
