/*
 * Ties dancing and speaker distance to the music characteristics of a seat. DanceWhenMusic adds
 * the dance action, while the rules that want or refuse a dance only read it. They see the actions
 * present when they run, so a dance added later waits for their next update.
 */
#include "game/People/Traits/MusicRestaurantTraits.h"

#include <algorithm>

#include "engine/Scene/Fields.h"
#include "game/People/TraitableEntity.h"
#include "game/Seats/Seat.h"
#include "game/Seats/SeatObjects/Speaker.h"

namespace People::Traits::MusicRestaurant {

using Seats::MusicCharacteristic;

void DanceTrait::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("danceAction", _danceAction);
}

void DanceWhenMusic::UpdateTrait(Seat& seat) {
    const bool isNoise =
        std::ranges::any_of(seat.GetCharacteristicsOfType<MusicCharacteristic>(), &MusicCharacteristic::IsNoise);
    // A seat without music has no noise either, so it scores as met but starts no dance. One noisy
    // source among several is enough to prevent the dance and fail the wish.
    if (!isNoise && seat.HasSeatCharacteristic<MusicCharacteristic>()) Me(seat).AddActions(Dancing());
    ScoreIf(!isNoise);
}

void IWantToDance::UpdateTrait(Seat& seat) {
    ScoreIf(Me(seat).HasAction(Dancing()));
}

void IDontWantToDance::UpdateTrait(Seat& seat) {
    ScoreIf(!Me(seat).HasAction(Dancing()));
}

void SpeakerTrait::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Optional("distance", _distance);
}

bool SpeakerTrait::IsCloseToASpeaker(const Seat& seat) const {
    const Engine::Vector2 position = Me(seat).Owner().Position();
    // A sound without a speaker is skipped. The comparison is strict: at the default distance of
    // 2, a speaker exactly 2 away is not close.
    return std::ranges::any_of(seat.GetCharacteristicsOfType<MusicCharacteristic>(), [&](const auto* sound) {
        return sound->Speaker() && Engine::Distance(sound->Speaker()->Owner().Position(), position) < _distance;
    });
}

void IWantToBeNearTheSpeaker::UpdateTrait(Seat& seat) {
    ScoreIf(IsCloseToASpeaker(seat));
}

void IDontWantLoudMusic::UpdateTrait(Seat& seat) {
    ScoreIf(!IsCloseToASpeaker(seat));
}

}  // namespace People::Traits::MusicRestaurant
