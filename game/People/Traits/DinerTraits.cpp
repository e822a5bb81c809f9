/*
 * Scores a seat on whether it has food, through two rules that never agree.
 */
#include "game/People/Traits/DinerTraits.h"

#include "game/Seats/Seat.h"

namespace People::Traits::Diner {

void IWantSomethingToEat::UpdateTrait(Seat& seat) {
    ScoreIf(seat.GetFood() != nullptr);
}

void IWantNothingToEat::UpdateTrait(Seat& seat) {
    ScoreIf(seat.GetFood() == nullptr);
}

}  // namespace People::Traits::Diner
