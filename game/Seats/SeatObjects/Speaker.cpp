/*
 * Turns the state of the band's seats into a sound marker on the audience's seats. Each change in
 * a musician's seat works out afresh whether the band is complete and whether it plays music or
 * noise, swaps the markers if the sound differs, then updates the animator and re-scores the
 * audience.
 */
#include "game/Seats/SeatObjects/Speaker.h"

#include "engine/Motion/Animator.h"
#include "engine/Motion/AnimatorId.h"
#include "engine/Scene/Fields.h"
#include "game/Achievements/AchievementConfig.h"
#include "game/People/TraitableEntity.h"
#include "game/People/Traits/SeatTraits.h"
#include "game/Seats/Seat.h"
#include "game/Seats/SeatCharacteristic.h"
#include "game/Seats/SeatObjects/SeatObject.h"
#include "game/Seats/SeatUpdater.h"

namespace Seats::SeatObjects {

namespace {

constexpr Engine::AnimatorId Play = "Play";
constexpr Engine::AnimatorId Good = "Good";

}  // namespace

void Speaker::Describe(Engine::Fields& fields) {
    fields.Required("seats", _seats);
    fields.Required("animator", _animator);
    fields.Required("musicCharacteristic", _musicCharacteristic);
    fields.Required("noiseCharacteristic", _noiseCharacteristic);
    fields.Required("seatUpdater", _seatUpdater);
    fields.Required("musicianSeats", _musicianSeats);
    fields.Required("badMusic", _badMusic);
}

void Speaker::OnStart() {
    // A marker remembers one speaker, the last to set itself.
    _musicCharacteristic->SetSpeaker(*this);
    _noiseCharacteristic->SetSpeaker(*this);
    _animator->SetBool(Play, _isPlaying);
    for (const auto& seat : _musicianSeats) seat->OnSeatUpdated.Register(this, &Speaker::SeatUpdated);
}

void Speaker::SeatUpdated() {
    // Must be read first, because ShouldBePlaying overwrites _isNoise and Sound depends on it.
    const auto before = Sound();
    _isPlaying = ShouldBePlaying();
    if (const auto now = Sound(); now != before) {
        if (before) SetCharacteristic(_seats, *before, false);
        if (now) SetCharacteristic(_seats, *now, true);
        // Reached only when noise begins, not on each update while it lasts.
        if (now == _noiseCharacteristic) _badMusic->MarkAsComplete();
    }
    _animator->SetBool(Play, _isPlaying);
    _animator->SetBool(Good, !_isNoise);
    // The audience may sit outside the rings of the seat that changed, so that seat's own re-score
    // need not reach it.
    _seatUpdater->UpdateSeats(_seats);
}

bool Speaker::ShouldBePlaying() {
    _isNoise = false;
    for (const auto& seat : _musicianSeats) {
        const auto* musician = seat->GetTraitableEntity();
        // An empty seat ends the scan early, so _isNoise covers the whole band only when the
        // result is true.
        if (!musician) return false;
        if (!musician->HasTrait<People::Traits::IWantToBeOnASpecialChair>()) _isNoise = true;
    }
    return true;
}

Engine::Ref<MusicCharacteristic> Speaker::Sound() const {
    if (!_isPlaying) return nullptr;
    return _isNoise ? _noiseCharacteristic : _musicCharacteristic;
}

}  // namespace Seats::SeatObjects
