/*
 * Scores a seat by its first ring, where one rule looks for a neighbour's trait and the others
 * work from a required shape.
 */
#include "game/People/Traits/MuseumTraits.h"

#include "game/People/PersonShape.h"
#include "game/People/Traits/RingScans.h"
#include "game/People/Traits/SeatTraits.h"
#include "game/People/Traits/WeddingTraits.h"

namespace People::Traits::Museum {

void IWantToBeNearImportantChair::UpdateTrait(Seat& seat) {
    // The neighbour's wish is what counts, not whether its chair is special.
    ScoreIf(AnyPersonWith<IWantToBeOnASpecialChair>(seat.GetTier1Seats()));
}

void IDontWantThisObjectNextToMeMuseum::UpdateTrait(Seat& seat) {
    const PersonShape* shape = RequireShape(seat);
    // With no shape there is nothing to avoid, so the wish is met.
    ScoreIf(!shape || !AnySeat(seat.GetTier1Seats(), [shape](const Seat& next) { return next.GetShape() == shape; }));
}

void IWantToBeNextFromPlace::UpdateTrait(Seat& seat) {
    const PersonShape* place = RequireShape(seat);
    // Without a place, the text keeps the key from the last update that had one.
    if (place) _locKeyPlace = place->GetLocalizationKey();
    ScoreIf(Wedding::IBelongToFamily::AnyMember(seat.GetTier1Seats(), place, Me(seat)));
}

}  // namespace People::Traits::Museum
