/*
 * Keeps music playing across scenes on two audio sources that take turns. The level-loading event
 * chooses the menu's music or the town's song, and routines then fade the sources or sweep the
 * filter over many frames. Each public change stops the running routines before it starts its own,
 * so two of them do not fight over the same volumes. OnCreate has to come first, as it makes the
 * second source and picks the current one.
 */
#include "game/Audio/MusicSingleton.h"

#include "engine/Audio/LowPassFilter.h"
#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/World.h"
#include "game/Events/Events.h"
#include "game/Levels/CityData.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SelectedLevel.h"

namespace Audio {
namespace {

// In seconds from the fanfare's start. The fanfare must last longer than this, because the loop
// that checks it ends with the clip.
constexpr float MenuMusicJoinsFanfareAt = 1.4F;

}  // namespace

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Ref;

Ref<MusicSingleton> MusicSingleton::Get() {
    return Engine::Global<Shared>()._musicSingleton;
}

void MusicSingleton::Describe(Engine::Fields& fields) {
    fields.Required("mainMenu", _mainMenu);
    fields.Required("selectedLevel", _selectedLevel);
    fields.Required("currentLevelConfiguration", _currentLevelConfiguration);
    fields.Required("levelStartedLoadingEvent", _levelStartedLoadingEvent);
    fields.Required("audioSource", _audioSource);
    fields.Required("menuMusic", _menuMusic);
    fields.Required("victoryFanfare", _victoryFanfare);
    fields.Required("filter", _filter);
    fields.Optional("fadeDuration", _fadeDuration);
    fields.Optional("duration", _duration);
    fields.Optional("startAmount", _startAmount);
    fields.Optional("endAmount", _endAmount);
    fields.Optional("playOnStart", _playOnStart);
}

void MusicSingleton::OnCreate() {
    if (Get()) return Owner().Destroy();
    Engine::Global<Shared>()._musicSingleton = this;
    Engine::World::KeepAcrossScenes(Owner());

    // Read before a fade or the fanfare can change them: the configured volume is the ceiling for
    // later fades, and the loop setting is what songs go back to.
    _maxVolume = _audioSource->Volume();
    _songsLoop = _audioSource->Loop();
    _currentAudioSource = _audioSource;
    _audioSource->SetIgnoreListenerPause(true);
    AddExtraSource();
    // A duplicate has returned by now, so only the surviving instance answers the event.
    _levelStartedLoadingEvent->Register(this, &MusicSingleton::LevelStartedLoading);
}

// Copies the settings that make the two sources interchangeable. The clip is left out because
// PlayOn sets it.
void MusicSingleton::AddExtraSource() {
    _extraAudioSource = Owner().AddComponent<AudioSource>();
    _extraAudioSource->SetPitch(_audioSource->Pitch());
    _extraAudioSource->SetVolume(_audioSource->Volume());
    _extraAudioSource->SetLoop(_audioSource->Loop());
    _extraAudioSource->SetPlayOnEnable(_audioSource->PlayOnEnable());
    _extraAudioSource->SetGroup(_audioSource->Group());
    _extraAudioSource->SetIgnoreListenerPause(true);
}

void MusicSingleton::OnStart() {
    if (_playOnStart) _currentAudioSource->Play();
}

void MusicSingleton::LevelStartedLoading() {
    if (_selectedLevel->Value() == _mainMenu) {
        SwapToMenu();
    } else {
        SwapToGameplay();
    }
}

void MusicSingleton::SwapToMenu() {
    StopAllRoutines();
    StartRoutine(CrossFade(_menuMusic));
}

void MusicSingleton::SwapToGameplay() {
    StopAllRoutines();
    const int cityId = _selectedLevel->Value()->CityId();
    const Ref<AudioClip> song = _currentLevelConfiguration->CurrentConfiguration().GetCityData(cityId)->CitySong();
    // Levels that share a song let it play on without starting over.
    if (_currentAudioSource->Clip() == song && _currentAudioSource->IsPlaying()) return;
    StartRoutine(CrossFade(song));
}

void MusicSingleton::SwapToLevelComplete() {
    StopAllRoutines();
    StartRoutine(PlayFanfare());
}

void MusicSingleton::Pause() {
    StopAllRoutines();
    StartRoutine(SweepFilter(_endAmount));
}

void MusicSingleton::Resume() {
    StopAllRoutines();
    StartRoutine(SweepFilter(_startAmount));
}

AudioSource& MusicSingleton::OtherSource() const {
    return _currentAudioSource == _audioSource ? *_extraAudioSource : *_audioSource;
}

AudioSource& MusicSingleton::TakeTurns() {
    // OtherSource is evaluated before the exchange, while _currentAudioSource still names the old
    // source.
    return *std::exchange(_currentAudioSource, OtherSource());
}

void MusicSingleton::PlayOn(AudioSource& source, Ref<AudioClip> clip) const {
    source.SetClip(clip);
    // A looping fanfare would be heard starting over in the frame before it is stopped.
    source.SetLoop(_songsLoop && clip != _victoryFanfare);
    source.SetVolume(_maxVolume);
    source.Play();
}

Engine::Routine MusicSingleton::CrossFade(Ref<AudioClip> clip) {
    if (_currentAudioSource->IsPlaying() && _currentAudioSource->Clip() == clip) {
        // The song is already current, so just the other source is stopped; it may still be
        // sounding from an interrupted fade or fanfare.
        OtherSource().Stop();
        co_return;
    }
    AudioSource& old = TakeTurns();
    PlayOn(*_currentAudioSource, clip);
    // Runs on unscaled time, so a stopped game clock does not hold it up. The first pass sets the
    // new source to 0 before any wait, which hides the full volume PlayOn gave it. With 0.25
    // seconds, t = 0.1 gives the new source 0.4 of _maxVolume and the old one 0.6. A duration of 0
    // skips the loop and switches at once.
    for (float t = 0; t < _fadeDuration; t += Engine::Time::UnscaledDelta()) {
        const float faded = Engine::Clamp01(t / _fadeDuration);
        _currentAudioSource->SetVolume(faded * _maxVolume);
        old.SetVolume((1 - faded) * _maxVolume);
        co_await Engine::EndOfFrame{};
    }
    // The loop ends before its last step reaches the full fade, so the final volumes are set here.
    _currentAudioSource->SetVolume(_maxVolume);
    old.SetVolume(0);
    old.Stop();
}

Engine::Routine MusicSingleton::PlayFanfare() {
    // The fanfare replaces the clip on the source that was playing, and the idle source becomes
    // current for the menu's music. A later swap to the menu then finds that music playing and
    // merely stops the fanfare.
    AudioSource& old = TakeTurns();
    PlayOn(old, _victoryFanfare);
    bool menuMusicStarted = false;
    for (float t = 0; t < _victoryFanfare->Length(); t += Engine::Time::UnscaledDelta()) {
        // The exchange runs only once the time is reached and is false just the first time, so the
        // music starts once.
        if (t >= MenuMusicJoinsFanfareAt && !std::exchange(menuMusicStarted, true)) {
            PlayOn(*_currentAudioSource, _menuMusic);
        }
        co_await Engine::EndOfFrame{};
    }
    old.SetVolume(0);
    old.Stop();
}

Engine::Routine MusicSingleton::SweepFilter(float target) {
    // Starts from the present cutoff, so a sweep that interrupts another does not jump. From
    // 5007.7 to 400 in 0.5 seconds is -9215.4 a second, or about -184 in a frame of 0.02.
    // _duration must be above 0, as it divides.
    const float rate = (target - _filter->CutoffFrequency()) / _duration;
    for (float t = 0; t <= _duration; t += Engine::Time::UnscaledDelta()) {
        _filter->SetCutoffFrequency(_filter->CutoffFrequency() + rate * Engine::Time::UnscaledDelta());
        co_await Engine::NextFrame{};
    }
    // Frame steps rarely add up to exactly _duration, so the target is set outright.
    _filter->SetCutoffFrequency(target);
}

}  // namespace Audio
