/*
 * Loads the seats a switchable prop affects, and provides a loop that attaches or detaches a
 * characteristic.
 */
#include "game/Seats/SeatObjects/SeatObject.h"

#include "engine/Scene/Fields.h"
#include "game/Seats/Seat.h"
#include "game/Seats/SeatCharacteristic.h"

namespace Seats::SeatObjects {

void SeatObject::Describe(Engine::Fields& fields) {
    InteractiveElements::InteractiveElementBinaryStateListener::Describe(fields);
    fields.Optional("seats", _seats);
}

// Repeating a call changes nothing more. Nothing is re-scored here; Speaker does that itself after
// its calls.
void SetCharacteristic(SeatSpan seats, SeatCharacteristic& characteristic, bool attached) {
    for (const auto& seat : seats) {
        if (attached) {
            seat->AddSeatCharacteristic(characteristic);
        } else {
            seat->RemoveSeatCharacteristic(characteristic);
        }
    }
}

}  // namespace Seats::SeatObjects
