/*
 * Scores the wishes of cinema guests by looking for certain traits in the seats around them, or at
 * the state of their own seat. The wish for intimacy goes further: it can trigger a scoring of the
 * partner, and it remembers whether the partner was found so that its text can differ.
 */
#include "game/People/Traits/CinemaTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/RingScans.h"
#include "game/People/Traits/SportStandsTraits.h"

namespace People::Traits::CinemaTraits {
namespace {

// The two partners do not count as company for each other; one other person near either seat is
// enough.
bool HaveCompany(const Seat& seat, const Seat& partnerSeat) {
    const auto isStranger = [&](const Person& person) {
        return &person != seat.GetPerson() && &person != partnerSeat.GetPerson();
    };
    return AnyPerson(Nearby(seat), isStranger) || AnyPerson(Nearby(partnerSeat), isStranger);
}

}  // namespace

void IDontWantDistractions::UpdateTrait(Seat& seat) {
    _someoneLooksAtPhone = AnySeat(seat.GetTier2Seats(), [&seat](const Seat& other) {
        const Person* person = other.GetPerson();
        return other.Row() > seat.Row() && person && person->HasTrait<ILookAtThePhoneDuringTheMovie>();
    });
    ScoreIf(!_someoneLooksAtPhone);
}

void IDontWantToSeatOnADirtySeat::UpdateTrait(Seat& seat) {
    ScoreIf(!seat.IsDirty());
}

void IStealFoodFromThePersonAtMySide::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Optional("popcorn", _popcorn);
    fields.Optional("nachos", _nachos);
}

// A snack counts only when its flag is set, and one match is enough.
void IStealFoodFromThePersonAtMySide::UpdateTrait(Seat& seat) {
    const SeatList& beside = seat.GetTier1Seats();
    ScoreIf((_popcorn && AnyPersonWith<IEatPopcornTrait>(beside)) ||
            (_nachos && AnyPersonWith<SportStands::IEatNachos>(beside)));
}

void IWantToWatchTheMovie::UpdateTrait(Seat& seat) {
    ScoreIf(!AnyPersonWith<IWearAHat>(InFrontOf(seat)));
}

// The check of IsUpdatingTraits keeps two partners who both have this trait from scoring each
// other without end, since it is true from the start of a scoring.
void IWantIntimacyWith::UpdateTrait(Seat& seat) {
    auto* partner = dynamic_cast<Person*>(Me(seat).GetAdditionalEntity(*this));
    if (!partner) ReportNobodyAssigned(seat);
    const bool isBeside = Holds(seat.GetTier1Seats(), partner);

    // Whoever disturbs one of the two disturbs both, yet the partner may be outside the seats being re-scored.
    // That evaluation can run this same asset, so the results here are written after it.
    if (isBeside && !partner->IsUpdatingTraits()) partner->ForceUpdateTraits();
    _personFound = isBeside;
    // The partner's seat is read only once the partner is known to be beside this one.
    ScoreIf(isBeside && !HaveCompany(seat, *partner->GetSeat()));
}

std::string IWantIntimacyWith::GetLocalizedText() const {
    return _personFound ? GetExtraText() : Trait::GetLocalizedText();
}

}  // namespace People::Traits::CinemaTraits
