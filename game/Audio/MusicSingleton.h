#pragma once

#include "engine/Audio/AudioSource.h"

namespace Engine {
class LowPassFilter;
}
namespace Events {
class BaseEvent;
}
namespace Levels {
class CurrentLevelConfiguration;
class LevelData;
class SelectedLevel;
}  // namespace Levels

namespace Audio {

/// Plays the menu's music or the current town's song, cross-fading between two sources. It survives scene changes.
class MusicSingleton final : public Engine::Component {
public:
    static Engine::Ref<MusicSingleton> Get();

    void Describe(Engine::Fields& fields) override;

    void SwapToMenu();
    void SwapToGameplay();
    /// The fanfare, with the menu's music starting under its tail.
    void SwapToLevelComplete();
    /// Muffles the music.
    void Pause();
    void Resume();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct Shared {
        Engine::Ref<MusicSingleton> _musicSingleton;
    };

    void AddExtraSource();
    void LevelStartedLoading();
    Engine::AudioSource& OtherSource() const;
    /// Makes the other source the current one, and answers the one that was.
    Engine::AudioSource& TakeTurns();
    void PlayOn(Engine::AudioSource& source, Engine::Ref<Engine::AudioClip> clip) const;
    Engine::Routine CrossFade(Engine::Ref<Engine::AudioClip> clip);
    Engine::Routine PlayFanfare();
    Engine::Routine SweepFilter(float target);

    Engine::Ref<Levels::LevelData> _mainMenu;
    Engine::Ref<Levels::SelectedLevel> _selectedLevel;
    Engine::Ref<Levels::CurrentLevelConfiguration> _currentLevelConfiguration;
    Engine::Ref<Events::BaseEvent> _levelStartedLoadingEvent;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _menuMusic;
    Engine::Ref<Engine::AudioClip> _victoryFanfare;
    Engine::Ref<Engine::LowPassFilter> _filter;
    float _fadeDuration = 0.25F;
    float _duration = 0.5F;
    float _startAmount = 5007.7F;
    float _endAmount = 400;
    bool _playOnStart = true;

    Engine::Ref<Engine::AudioSource> _extraAudioSource;
    Engine::Ref<Engine::AudioSource> _currentAudioSource;
    float _maxVolume = 1;
    bool _songsLoop = true;
};

}  // namespace Audio
