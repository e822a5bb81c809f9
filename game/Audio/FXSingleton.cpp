/*
 * Plays sound effects through one component that outlives its scene. The first instance puts
 * itself in Shared, and later ones destroy their own object. Ordinary clips go through the
 * configured source, while single-instance clips each get a source of their own, made on first use
 * and kept in a map by clip.
 */
#include "game/Audio/FXSingleton.h"

#include "engine/Core/Global.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/World.h"

namespace Audio {

using Engine::AudioClip;
using Engine::Ref;

Ref<FXSingleton> FXSingleton::Get() {
    return Engine::Global<Shared>()._fxSingleton;
}

void FXSingleton::Describe(Engine::Fields& fields) {
    fields.Required("audioSource", _audioSource);
}

void FXSingleton::OnCreate() {
    if (Get()) return Owner().Destroy();
    Engine::Global<Shared>()._fxSingleton = this;
    Engine::World::KeepAcrossScenes(Owner());
    _audioSource->SetIgnoreListenerPause(true);
}

void FXSingleton::PlayAudioClip(Ref<AudioClip> audioClip, float minPitch, float maxPitch, float soundEffectVolume) {
    _audioSource->SetPitch(Engine::Random::Range(minPitch, maxPitch));
    _audioSource->PlayOneShot(audioClip, soundEffectVolume);
}

void FXSingleton::PlayAudioClipSingleInstance(Ref<AudioClip> audioClip, float minPitch, float maxPitch,
                                              float soundEffectVolume) {
    if (!audioClip) return;
    AudioSourcePlay& play = _audioSources[audioClip.Get()];
    if (!play.AudioSource) play.AudioSource = AddSource(audioClip, soundEffectVolume);
    // Requests for the same clip later in the frame are dropped, so many objects making one sound
    // at once do not pile up.
    if (play.LastFrame == Engine::Time::Frame()) return;

    play.SetPitch(Engine::Random::Range(minPitch, maxPitch));
    play.Play();
    play.LastFrame = Engine::Time::Frame();
}

Engine::AudioSource& FXSingleton::AddSource(Ref<AudioClip> clip, float volume) {
    auto& source = Owner().AddComponent<Engine::AudioSource>();
    source.SetVolume(volume);
    // The configured source's group is carried over, but not its exemption from the listener's
    // pause.
    source.SetGroup(_audioSource->Group());
    source.SetClip(clip);
    return source;
}

}  // namespace Audio
