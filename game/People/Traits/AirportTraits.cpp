/*
 * Scores the wishes of airport passengers from the seat being scored, the seats around it and, for
 * flight numbers, the current stop. Each scoring method boils its wish down to one yes or no for
 * ScoreIf. FlightNumberTrait also stores two flags while scoring, and its text is chosen from
 * them, so the text matches the latest scoring of that trait object.
 */
#include "game/People/Traits/AirportTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/PositionTraits.h"
#include "game/People/Traits/RingScans.h"

namespace People::Traits::Airport {
namespace {

/// Where a flight's two special complaints stand among its extra keys.
constexpr std::size_t GapInLineText = 0;
constexpr std::size_t NotCalledYetText = 1;

}  // namespace

void FlightNumberTrait::Describe(Engine::Fields& fields) {
    GridTrait::Describe(fields);
    fields.Required("currentStop", _currentStop);
}

// Next means exactly one stop ahead: at current stop 3, a passenger for stop 4 is next, while
// those for 3 or 5 are not and must sit. At most one of the two flags ends up true.
void FlightNumberTrait::UpdateTrait(Seat& seat) {
    const bool isNext = Me(seat).GetStopDown() == _currentStop->Value() + 1;
    _isInLine = isNext && seat.IsStandingPlace();
    _shouldBeSitted = !isNext && seat.IsStandingPlace();
    ScoreIf(isNext ? _isInLine && !LeavesAGap(seat) : !_shouldBeSitted);
}

bool FlightNumberTrait::LeavesAGap(const Seat& seat) const {
    if (Me(seat).HasTrait<PositionTraits::IDontWantToHaveAnyoneBehind>()) return false;
    return AnySeat(Behind(seat), [](const Seat& behind) { return !behind.IsFilled(); });
}

// A next passenger who is still seated has neither flag set and gets the base text.
std::string FlightNumberTrait::GetLocalizedText() const {
    if (_isInLine) return GetExtraText(GapInLineText);
    return _shouldBeSitted ? GetExtraText(NotCalledYetText) : Trait::GetLocalizedText();
}

// An empty seat counts as content, and the test for it comes first so that FallAsleep runs only
// with a passenger present.
void IDontWantToFellAsleep::UpdateTrait(Seat& seat) {
    ScoreIf(!seat.GetPerson() || !FallAsleep(seat));
}

void IDontWantToHaveMyPhoneLookedAt::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("trait", _trait);
}

void IDontWantToHaveMyPhoneLookedAt::UpdateTrait(Seat& seat) {
    ScoreIf(!AnyEntityWith(seat.GetTier1Seats(), *_trait));
}

void IWatchAShowOnOtherPeoplePhone::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("iWatchAShowOnMyPhone", _iWatchAShowOnMyPhone);
}

void IWatchAShowOnOtherPeoplePhone::UpdateTrait(Seat& seat) {
    ScoreIf(AnyEntityWith(seat.GetTier1Seats(), *_iWatchAShowOnMyPhone));
}

void IWantToChargeMyPhone::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("seatCharacteristic", _seatCharacteristic);
}

void IWantToChargeMyPhone::UpdateTrait(Seat& seat) {
    ScoreIf(seat.HasSeatCharacteristic(*_seatCharacteristic));
}

void IWantToSeatNearTheGate::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Optional("column", _column);
}

// A standing place in the right column does not count.
void IWantToSeatNearTheGate::UpdateTrait(Seat& seat) {
    ScoreIf(!seat.IsStandingPlace() && seat.Column() == _column);
}

}  // namespace People::Traits::Airport
