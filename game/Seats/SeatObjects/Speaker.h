#pragma once

#include "engine/Scene/Component.h"
#include "game/Seats/SeatList.h"

namespace Achievements {
class AchievementConfig;
}
namespace Engine {
class Animator;
}
namespace Seats {
class MusicCharacteristic;
class SeatUpdater;
}  // namespace Seats

namespace Seats::SeatObjects {

/// Fills its seats with music once the whole band is seated, or with noise if one of them is no musician.
class Speaker : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const SeatList& GetSeats() const { return _seats; }

private:
    void OnStart() override;

    void SeatUpdated();
    /// Also works out `_isNoise`.
    bool ShouldBePlaying();
    /// The marker of what is being played; none in silence.
    Engine::Ref<MusicCharacteristic> Sound() const;

    SeatList _seats;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<MusicCharacteristic> _musicCharacteristic;
    Engine::Ref<MusicCharacteristic> _noiseCharacteristic;
    Engine::Ref<SeatUpdater> _seatUpdater;
    SeatList _musicianSeats;
    Engine::Ref<Achievements::AchievementConfig> _badMusic;
    bool _isPlaying = false;
    bool _isNoise = false;
};

}  // namespace Seats::SeatObjects
