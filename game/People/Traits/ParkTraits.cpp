/*
 * Makes a passenger dance at a standing place when phone music comes from its own phone or from
 * the two rings around it. One flag decides both the dance and the score, so they cannot disagree.
 */
#include "game/People/Traits/ParkTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/NoiseTraits.h"
#include "game/People/Traits/RingScans.h"

namespace People::Traits::Park {
namespace {

// The passenger's own trait is tested apart from the rings, so a lone phone owner can dance.
bool HasPhoneMusic(const Seat& seat, const TraitableEntity& dancer) {
    return dancer.HasTrait<PlaysMusicOnSpeakerPhone>() || AnyPersonWith<PlaysMusicOnSpeakerPhone>(Nearby(seat));
}

}  // namespace

void DanceWithPhone::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("danceAction", _danceAction);
}

void DanceWithPhone::UpdateTrait(Seat& seat) {
    _someoneHasMusic = seat.IsStandingPlace() && HasPhoneMusic(seat, Me(seat));
    if (_someoneHasMusic) Me(seat).AddActions(*_danceAction);
    ScoreIf(_someoneHasMusic);
}

}  // namespace People::Traits::Park
