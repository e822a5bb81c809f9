/*
 * Scores wishes about who or what is beside the passenger, mostly with a single scan of the first
 * ring of seats. The gang wish instead spreads from seat to seat, using a list that is refilled on
 * each call.
 */
#include "game/People/Traits/CompanyTraits.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "game/People/PersonShape.h"
#include "game/People/Traits/RingScans.h"
#include "game/Utils/Lists.h"

namespace People::Traits {
namespace {

// The limit is inclusive: with 12, a person aged 12 is a kid and one aged 13 is not.
bool AnyKid(Rings rings, int maxKidsAge) {
    return AnyPerson(rings, [maxKidsAge](const Person& person) { return person.GetAge() <= maxKidsAge; });
}

}  // namespace

void WantsToBeAlone::UpdateTrait(Seat& seat) {
    ScoreIf(!AnyPerson(seat.GetTier1Seats()));
}

void IDontWantToBeAlone::UpdateTrait(Seat& seat) {
    ScoreIf(AnyPerson(seat.GetTier1Seats()));
}

void SitWithPerson::UpdateTrait(Seat& seat) {
    ScoreIf(Holds(seat.GetTier1Seats(), RequireOther(seat)));
}

void ICantStandPerson::UpdateTrait(Seat& seat) {
    ScoreIf(!Holds(seat.GetTier1Seats(), RequireOther(seat)));
}

void DoesntLikeKidsTrait::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("maxKidsAge", _maxKidsAge);
}

void DoesntLikeKidsTrait::UpdateTrait(Seat& seat) {
    ScoreIf(!AnyKid(seat.GetTier1Seats(), _maxKidsAge->Value()));
}

void PreferToSitNextToKid::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("maxKidsAge", _maxKidsAge);
}

// An adult with this trait is logged and can never satisfy it; an empty seat fails without a
// warning.
void PreferToSitNextToKid::UpdateTrait(Seat& seat) {
    const Person* me = seat.GetPerson();
    const bool isKid = me && me->GetAge() <= _maxKidsAge->Value();
    if (me && !isKid) Engine::Log::Warning("Not a kid has a trait for only kids{0}", me->Owner().Name());
    ScoreIf(isKid && AnyKid(seat.GetTier1Seats(), _maxKidsAge->Value()));
}

// With no bags at all the wish is met, as none can be astray.
void IPlaceMyBagNextToMe::UpdateTrait(Seat& seat) {
    const auto bags = Me(seat).GetAdditionalMovableEntities(*this);
    const auto isAstray = [&seat](const auto& bag) { return bag && !Holds(seat.GetTier1Seats(), bag.Get()); };
    ScoreIf(std::none_of(bags.begin(), bags.end(), isAstray));
}

// Spreads outwards from this seat through neighbours in the gang. If A, B and C sit in a row, A
// reaches C through B, but not if a stranger takes B's place.
bool IWantToBeWithGang::IsTogether(Seat& seat, const PersonGang& gang) {
    _reached.assign(1, seat);
    // The list grows during the loop, so it is walked by index; iterators could be invalidated.
    // Adding each seat only once is what makes the walk end.
    for (std::size_t next = 0; next < _reached.size(); ++next) {
        for (const Engine::Ref<Seat>& neighbour : _reached[next]->GetTier1Seats()) {
            if (gang.Includes(neighbour->GetPerson())) Utils::AddOnce(_reached, neighbour);
        }
    }
    // A member without a reached seat, even one not seated yet, makes the answer false.
    const auto isReached = [this](const Engine::Ref<Person>& member) { return Holds(_reached, member.Get()); };
    return std::all_of(gang.People().begin(), gang.People().end(), isReached);
}

}  // namespace People::Traits
