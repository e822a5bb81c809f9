/*
 * Spreads talk between passengers and scores those who want quiet. Talking rules add an action to
 * passengers, and quiet rules scan two rings for it, so their result depends on which talkers have
 * already been updated. Phone music is found by trait instead, so it needs no earlier update.
 * Headphones on the passenger switch these noise checks off.
 */
#include "game/People/Traits/NoiseTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/OfficeTraits.h"
#include "game/People/Traits/RingScans.h"

namespace People::Traits {

void TalkTrait::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("talkingAction", _talkingAction);
}

void ITalkAlone::UpdateTrait(Seat& seat) {
    Me(seat).AddActions(Talking());
}

void AlwaysTalkToPeople::UpdateTrait(Seat& seat) {
    Me(seat).AddActions(Talking());
    bool isHeard = false;
    for (const Engine::Ref<Seat>& neighbour : seat.GetTier1Seats()) {
        Person* listener = neighbour->GetPerson();
        // Headphones block the talk, so a neighbour wearing them neither starts talking nor counts
        // as an audience.
        if (!listener || listener->HasTrait<HasHeadphones>()) continue;
        listener->AddActions(Talking());
        isHeard = true;
    }
    ScoreIf(isHeard);
}

void WantsSomeoneToTalk::UpdateTrait(Seat& seat) {
    // Someone who wants to meet a colleague counts as a partner too, whoever that colleague is.
    const bool hasPartner =
        AnyPersonWith<WantsSomeoneToTalk, AlwaysTalkToPeople, Office::IWantToMeetWith>(seat.GetTier1Seats());
    if (hasPartner) Me(seat).AddActions(Talking());
    ScoreIf(hasPartner);
}

void DoesntWantLoudTalking::UpdateTrait(Seat& seat) {
    _someoneMakesNoise = !Me(seat).HasTrait<HasHeadphones>() && AnyPersonDoing(Nearby(seat), Talking());
    ScoreIf(!_someoneMakesNoise);
}

void DoesntWantLoudMusic::UpdateTrait(Seat& seat) {
    _someoneMakesNoise = !Me(seat).HasTrait<HasHeadphones>() && AnyPersonWith<PlaysMusicOnSpeakerPhone>(Nearby(seat));
    ScoreIf(!_someoneMakesNoise);
}

void SleeperTrait::Describe(Engine::Fields& fields) {
    TalkTrait::Describe(fields);
    fields.Required("partyAction", _partyAction);
    fields.Required("sleepingAction", _sleepingAction);
}

bool SleeperTrait::FallAsleep(const Seat& seat) {
    // IsNoisy is virtual, so a subclass can add sounds, while the headphones test still comes
    // first and overrules them.
    _someoneMakesNoise = !Me(seat).HasTrait<HasHeadphones>() && IsNoisy(seat);
    if (!_someoneMakesNoise) Me(seat).AddActions(*_sleepingAction);
    return !_someoneMakesNoise;
}

bool SleeperTrait::IsNoisy(const Seat& seat) const {
    return AnyPersonWith<PlaysMusicOnSpeakerPhone>(Nearby(seat)) ||
           AnyPersonDoing(Nearby(seat), Talking(), *_partyAction);
}

void IWantToSleep::Describe(Engine::Fields& fields) {
    SleeperTrait::Describe(fields);
    fields.Required("singingAction", _singingAction);
}

void IWantToSleep::UpdateTrait(Seat& seat) {
    // Returns before FallAsleep, so without a person in the seat no sleeping action is added.
    if (!seat.GetPerson()) return ScoreNothing();
    ScoreIf(FallAsleep(seat));
}

bool IWantToSleep::IsNoisy(const Seat& seat) const {
    return SleeperTrait::IsNoisy(seat) || AnyPersonDoing(Nearby(seat), *_singingAction);
}

}  // namespace People::Traits
