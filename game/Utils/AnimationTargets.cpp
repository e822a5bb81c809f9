/*
 * Exposes methods by name in Describe, so that animations can play a sound, signal their end or
 * start particles. The components do not depend on each other, and the animation decides when each
 * method runs.
 */
#include "game/Utils/AnimationTargets.h"

#include <utility>

#include "engine/Audio/AudioClip.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/Fields.h"
#include "game/Audio/FXSingleton.h"
#include "game/UI/BusSceneManagement.h"

namespace Utils {

void AnimationPlaySound::Describe(Engine::Fields& fields) {
    fields.Required("audioClip", _audioClip);
    fields.Optional("volume", _volume);
    fields.Optional("audioBasePitch", _audioBasePitch);
    fields.Optional("skipFirstTime", _skipFirstTime);
    fields.Optional("audioPitchRange", _audioPitchRange);
    fields.Method("PlaySound", this, &AnimationPlaySound::PlaySound);
}

void AnimationPlaySound::PlaySound() {
    // The exchange clears the flag on the first call, so at most one call is skipped for it. It
    // stands left of the ||, so it runs during loading too, and a call made then uses up the skip.
    if (std::exchange(_skipFirstTime, false) || UI::BusSceneManagement::LOADING_GAME()) return;
    // The range extends upward from the base pitch: the defaults 1 and 0.02 pass 1 and 1.02.
    Audio::FXSingleton::Get()->PlayAudioClipSingleInstance(_audioClip, _audioBasePitch,
                                                           _audioBasePitch + _audioPitchRange, _volume);
}

void AnimationFinishedListener::Describe(Engine::Fields& fields) {
    fields.Method("OnAnimationFinished", this, &AnimationFinishedListener::OnAnimationFinished);
}

void PlayParticleSystem::Describe(Engine::Fields& fields) {
    fields.Required("particleSystem", _particleSystem);
    fields.Method("PlayParticles", this, &PlayParticleSystem::PlayParticles);
}

void PlayParticleSystem::PlayParticles() {
    _particleSystem->Play();
}

void PlaySeparatedParticleSystem::Describe(Engine::Fields& fields) {
    fields.Required("particleSystem01", _particleSystem01);
    fields.Required("particleSystem02", _particleSystem02);
    // Each effect has its own name, so one animation can start them at different moments.
    fields.Method("PlayParticleSystem01", this, &PlaySeparatedParticleSystem::PlayParticleSystem01);
    fields.Method("PlayParticleSystem02", this, &PlaySeparatedParticleSystem::PlayParticleSystem02);
}

void PlaySeparatedParticleSystem::PlayParticleSystem01() {
    _particleSystem01->Play();
}

void PlaySeparatedParticleSystem::PlayParticleSystem02() {
    _particleSystem02->Play();
}

}  // namespace Utils
