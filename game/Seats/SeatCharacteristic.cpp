/*
 * Reads whether a sound is noise; it is music by default.
 */
#include "game/Seats/SeatCharacteristic.h"

#include "engine/Scene/Fields.h"

namespace Seats {

void MusicCharacteristic::Describe(Engine::Fields& fields) {
    fields.Optional("isNoise", _isNoise);
}

}  // namespace Seats
