/*
 * Scores office wishes from the seat's own computer and from who sits in the rings around it.
 * Calls and meetings also add a talking action to the passenger, which rules that want quiet can
 * then pick up. The second call rule builds on the first: it borrows the seat test, not the score,
 * and adds the wish for quiet.
 */
#include "game/People/Traits/OfficeTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/PersonShape.h"
#include "game/People/Traits/RingScans.h"

namespace People::Traits::Office {

void LazyWorker::UpdateTrait(Seat& seat) {
    _bossFound = AnyPersonWith<Boss>(Nearby(seat));
    ScoreIf(!_bossFound);
}

void Minion::UpdateTrait(Seat& seat) {
    _bossFound = AnyPersonWith<Boss>(Nearby(seat));
    ScoreIf(_bossFound);
}

void IWantAComputer::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("computerSeatCharacteristic", _computerSeatCharacteristic);
}

void IWantAComputer::UpdateTrait(Seat& seat) {
    ScoreIf(seat.HasSeatCharacteristic(*_computerSeatCharacteristic));
}

void IHaveAVideoCall::Describe(Engine::Fields& fields) {
    TalkTrait::Describe(fields);
    fields.Required("computerSeatCharacteristic", _computerSeatCharacteristic);
}

void IHaveAVideoCall::UpdateTrait(Seat& seat) {
    if (CanCallFrom(seat)) Me(seat).AddActions(Talking());
    ScoreIf(CanCallFrom(seat));
}

bool IHaveAVideoCall::CanCallFrom(const Seat& seat) const {
    return seat.HasSeatCharacteristic(*_computerSeatCharacteristic);
}

void IHaveAVideoCall2::Describe(Engine::Fields& fields) {
    DoesntWantLoudTalking::Describe(fields);
    fields.Required("haveAVideoCall", _haveAVideoCall);
}

void IHaveAVideoCall2::UpdateTrait(Seat& seat) {
    DoesntWantLoudTalking::UpdateTrait(seat);
    // Saved before the computer test can replace the score. In a quiet seat without a computer the
    // flag is true, so the rule scores false but does not complain; in a noisy seat the flag is
    // false and a complaint stays possible.
    _isOnlyVideoCall1 = IsMet();
    // The call's own score would be that of whichever passenger used the asset last.
    if (!_haveAVideoCall->CanCallFrom(seat)) ScoreIf(false);
}

void IWantToBeNextToObject::Describe(Engine::Fields& fields) {
    PersonTrait::Describe(fields);
    fields.Optional("wantToBeNextToObject", _wantToBeNextToObject);
}

void IWantToBeNextToObject::UpdateTrait(Seat& seat) {
    // With the flag off the result is reversed: finding the object in the second ring gives true
    // == false, so the wish fails.
    ScoreIf(Holds(Nearby(seat), RequireOther(seat)) == _wantToBeNextToObject);
}

bool IWantToBeWithGangTier3::IsTogether(Seat& seat, const PersonGang& gang) {
    // The passenger itself is passed over, so a gang with no other members counts as together.
    return std::all_of(gang.People().begin(), gang.People().end(), [&seat](const Engine::Ref<Person>& member) {
        return member == seat.GetPerson() || Holds(seat.GetTier3Seats(), member.Get());
    });
}

void IWantToMeetWith::Describe(Engine::Fields& fields) {
    PersonTrait::Describe(fields);
    fields.Required("talkingAction", _talkingAction);
}

void IWantToMeetWith::UpdateTrait(Seat& seat) {
    const MovableEntity* colleague = RequireOther(seat);
    // A missing colleague matches nobody, because a person's address is never null.
    const bool isMeeting =
        AnyPerson(seat.GetTier1Seats(), [colleague](const Person& person) { return &person == colleague; });
    if (isMeeting) Me(seat).AddActions(*_talkingAction);
    ScoreIf(isMeeting);
}

}  // namespace People::Traits::Office
