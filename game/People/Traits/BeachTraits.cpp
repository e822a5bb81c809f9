/*
 * Scores wishes about sun and shade from the seat's shade characteristic and from a sunscreen
 * action kept on the passenger. IHaveSunScreen and IGetSunburn both add that action, and
 * IGetSunburn then reads it back to decide its score.
 */
#include "game/People/Traits/BeachTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/RingScans.h"

namespace People::Traits::Beach {

void IHaveSunScreen::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("hasSunscreen", _hasSunscreen);
}

void IHaveSunScreen::UpdateTrait(Seat& seat) {
    Me(seat).AddActions(*_hasSunscreen);
    ScoreIf(true);
}

void IGetSunburn::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("hasSunscreen", _hasSunscreen);
    fields.Required("shadeSeatCharacteristic", _shadeSeatCharacteristic);
}

// The neighbour is recognised by its trait, not by its action, so someone who merely borrowed
// cream does not pass it on. The action has to be added before the score is taken, because the
// score reads it.
void IGetSunburn::UpdateTrait(Seat& seat) {
    if (AnyEntityWith<IHaveSunScreen>(seat.GetTier1Seats())) Me(seat).AddActions(*_hasSunscreen);
    ScoreIf(Me(seat).HasAction(*_hasSunscreen) || seat.HasSeatCharacteristic(*_shadeSeatCharacteristic));
}

void IWantToBeAtTheSun::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("shadeSeatCharacteristic", _shadeSeatCharacteristic);
}

void IWantToBeAtTheSun::UpdateTrait(Seat& seat) {
    ScoreIf(!seat.HasSeatCharacteristic(*_shadeSeatCharacteristic));
}

}  // namespace People::Traits::Beach
