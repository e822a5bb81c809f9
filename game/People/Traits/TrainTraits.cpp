/*
 * Scores a seat by comparing whether it has the characteristic with `_wantsCold`, so one class
 * serves both the wish and the aversion.
 */
#include "game/People/Traits/TrainTraits.h"

#include "engine/Scene/Fields.h"
#include "game/Seats/Seat.h"

namespace People::Traits::Train {

void ColdTrait::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("coldCharacteristic", _coldCharacteristic);
    fields.Optional("wantsCold", _wantsCold);
}

void ColdTrait::UpdateTrait(Seat& seat) {
    ScoreIf(seat.HasSeatCharacteristic(*_coldCharacteristic) == _wantsCold);
}

}  // namespace People::Traits::Train
