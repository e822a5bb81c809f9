/*
 * Scores a seat by whether a tier 1 neighbour carries one particular trait asset. Both wishes
 * share `DateHasIt` and differ only in negating it.
 */
#include "game/People/Traits/SpeedDatingTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/RingScans.h"

namespace People::Traits::SpeedDating {

void DateTrait::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("trait", _trait);
}

bool DateTrait::DateHasIt(const Seat& seat) {
    // Kept for `GetLocalizedText`: `IWantThis` fails both beside an empty chair and beside the
    // wrong date, and each needs its own words.
    _isThereSomeone = AnyEntity(seat.GetTier1Seats());
    return AnyEntityWith(seat.GetTier1Seats(), *_trait);
}

std::string DateTrait::GetLocalizedText() const {
    return _isThereSomeone ? Trait::GetLocalizedText() : GetExtraText();
}

void IWantThis::UpdateTrait(Seat& seat) {
    ScoreIf(DateHasIt(seat));
}

void IDontWantThis::UpdateTrait(Seat& seat) {
    ScoreIf(!DateHasIt(seat));
}

}  // namespace People::Traits::SpeedDating
