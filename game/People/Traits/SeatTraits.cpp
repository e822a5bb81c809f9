/*
 * Scores a seat by its own properties, without looking at neighbours. Two rules carry an optional
 * flag that turns the wish around, and one compares the seat with a configured type. The eating
 * rule ignores the seat and adds an action to its passenger.
 */
#include "game/People/Traits/SeatTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/TraitableEntity.h"
#include "game/Seats/Seat.h"

namespace People::Traits {

void PrefersWindow::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Optional("prefersWindow", _prefersWindow);
}

void PrefersWindow::UpdateTrait(Seat& seat) {
    // Comparing with the flag covers both wishes: away from a window with the flag off, false ==
    // false is met.
    ScoreIf(seat.IsWindowSeat() == _prefersWindow);
}

void PrefersHallway::UpdateTrait(Seat& seat) {
    // Kept because GetLocalizedText is given no seat, so the text follows the place of the last
    // update.
    _isStanding = seat.IsStandingPlace();
    ScoreIf(seat.IsAisleSeat());
}

std::string PrefersHallway::GetLocalizedText() const {
    return _isStanding ? GetExtraText() : Trait::GetLocalizedText();
}

void PrefersToSit::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Optional("prefersToSit", _prefersToSit);
}

void PrefersToSit::UpdateTrait(Seat& seat) {
    // Standing and the flag must differ: sitting with the flag on gives false != true, which is
    // met.
    ScoreIf(seat.IsStandingPlace() != _prefersToSit);
}

void PrefersToSitInTheDirectionOfTheBus::UpdateTrait(Seat& seat) {
    constexpr float LeastAlignment = 0.8F;  // About 37 degrees either way.
    // For a unit vector, x is the cosine of the turn: 30 degrees gives about 0.87 and passes, 45
    // gives about 0.71 and fails.
    ScoreIf(!seat.IsStandingPlace() && seat.Owner().Right().x >= LeastAlignment);
}

void IWantToBeAtSeatType::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("seatType", _seatType);
}

void IWantToBeAtSeatType::UpdateTrait(Seat& seat) {
    ScoreIf(_seatType == seat.SeatType());
}

void IWantToBeOnASpecialChair::UpdateTrait(Seat& seat) {
    ScoreIf(seat.IsSpecialSeat());
}

void IDontWantToBeOnASpecialChair::UpdateTrait(Seat& seat) {
    ScoreIf(!seat.IsSpecialSeat());
}

void IEatFoodOnSeatTrait::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("dirtySeatOnGoDownAction", _dirtySeatOnGoDownAction);
}

void IEatFoodOnSeatTrait::UpdateTrait(Seat& seat) {
    Me(seat).AddActions(*_dirtySeatOnGoDownAction);
    ScoreIf(true);
}

}  // namespace People::Traits
