/*
 * Scores wedding guests by who shares their tier 3 seats and which dish they are served. Families
 * and dishes are assigned per passenger and trait, and are compared by address.
 */
#include "game/People/Traits/WeddingTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/RingScans.h"
#include "game/People/Traits/SeatTraits.h"
#include "game/Seats/Food.h"

namespace People::Traits::Wedding {

void IBelongToFamily::UpdateTrait(Seat& /*seat*/) {
    ScoreIf(true);
}

bool IBelongToFamily::AnyMember(SeatSpan seats, const PersonShape* family, const TraitableEntity& me) {
    // `RequireShape` may return null. Without this check, a person whose own family is unassigned
    // would match it.
    if (!family) return false;
    return AnyPerson(seats, [&](const Person& person) {
        const auto* belonging = person.GetTrait<IBelongToFamily>();
        // Leaves out the passenger itself, who could otherwise fulfil its own wish.
        return &person != &me && belonging && person.GetAdditionalShape(*belonging) == family;
    });
}

void IWantToBeWithFamily::UpdateTrait(Seat& seat) {
    ScoreIf(IBelongToFamily::AnyMember(seat.GetTier3Seats(), RequireShape(seat), Me(seat)));
}

void ICantStandFamily::Describe(Engine::Fields& fields) {
    FamilyTrait::Describe(fields);
    fields.Required("trait", _trait);
}

void ICantStandFamily::UpdateTrait(Seat& seat) {
    const auto isUnwelcome = [&](const Person& person) { return &person != &Me(seat) && person.HasTrait(*_trait); };
    ScoreIf(!AnyPerson(seat.GetTier3Seats(), isUnwelcome));
}

void IWantToBeNearTheSpecialSeat::UpdateTrait(Seat& seat) {
    ScoreIf(AnyPersonWith<IWantToBeOnASpecialChair>(seat.GetTier3Seats()));
}

void IWantToEat::UpdateTrait(Seat& seat) {
    const Seats::Food* served = seat.GetFood();
    _hasFood = served != nullptr;
    // Stays unchanged when nothing is served; `GetLocalizedText` reads it only if `_hasFood` is
    // set.
    if (served) _locKeyFood = served->GetLocalizationKey();
    // The first test matters when no dish is served and none is assigned: two nulls would compare
    // equal and count as the right dish.
    ScoreIf(served && served == Me(seat).GetAdditionalFood(*this));
}

std::string IWantToEat::GetLocalizedText() const {
    return _hasFood ? GetTextAbout(_locKeyFood) : GetExtraText();
}

void IDontWantToEat::UpdateTrait(Seat& seat) {
    const Seats::Food* served = seat.GetFood();
    // An empty plate is never the disliked dish, so it scores the maximum.
    const bool isDisliked = served && served == Me(seat).GetAdditionalFood(*this);
    if (isDisliked) _locKeyFood = served->GetLocalizationKey();
    ScoreIf(!isDisliked);
}

}  // namespace People::Traits::Wedding
