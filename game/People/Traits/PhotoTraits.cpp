/*
 * Scores a seat by the single grid cell in front of it or behind it.
 */
#include "game/People/Traits/PhotoTraits.h"

#include "game/People/Traits/RingScans.h"

namespace People::Traits::Photo {

void IWantToBeInFrontOf::UpdateTrait(Seat& seat) {
    ScoreIf(Holds(Behind(seat), RequireOther(seat)));
}

void IDontWantToHaveAnyoneInFront::UpdateTrait(Seat& seat) {
    // When the probe answers no seat at all, the place counts as free.
    ScoreIf(!AnyOccupant(InFrontOf(seat)));
}

}  // namespace People::Traits::Photo
