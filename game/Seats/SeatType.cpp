/*
 * Reads the one setting of a seat type, its standing flag.
 */
#include "game/Seats/SeatType.h"

#include "engine/Scene/Fields.h"

namespace Seats {

void SeatType::Describe(Engine::Fields& fields) {
    fields.Optional("isStandingSeat", _isStandingSeat);
}

}  // namespace Seats
