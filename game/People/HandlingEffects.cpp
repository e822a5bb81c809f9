/*
 * Plays sounds, tweens and particles on behalf of a host component, whose object it animates and
 * on which it starts its routines. Prepare belongs before the first sound, since pitches are drawn
 * around the base it reads. Grab, place and vanish sounds share one audio source, so a new one
 * takes over from the last, while hover sounds go through the FX singleton. Vanish ends with the
 * host's object destroyed.
 */
#include "game/People/HandlingEffects.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Random.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "game/Audio/FXSingleton.h"
#include "game/Utils/TweenKillerService.h"

namespace People {
namespace {

constexpr float SquashTime = 0.18F;
constexpr Engine::Shake SquashShake{.strength = 0.5F, .vibrato = 22, .randomness = 50, .harmonic = true};

constexpr float JumpHeight = 0.4F;
constexpr float JumpTime = 0.4F;
constexpr float ShrinkDelay = 0.15F;
constexpr float ShrinkTime = 0.3F;
// Outlasts the shrinking, which ends at 0.15 + 0.3 = 0.45 seconds, and leaves as long again for
// the sound and the particles.
constexpr float LeavingShowTime = 0.9F;

}  // namespace

using Engine::Random::Pick;

void HandlingEffects::Describe(Engine::Fields& fields) {
    fields.Optional("audioSource", _audioSource);
    fields.Optional("grabClips", _grabClips);
    fields.Optional("hoverClips", _hoverClips);
    fields.Optional("placeClips", _placeClips);
    fields.Optional("vanishClip", _vanishClip);
    fields.Optional("audioPitchRange", _audioPitchRange);
    fields.Optional("particlesGoDownSmoke", _particlesGoDownSmoke);
    fields.Optional("particlesGoDownStars", _particlesGoDownStars);
}

void HandlingEffects::Prepare() {
    // Reading this again after a sound would take a shifted pitch for the base.
    if (_audioSource) _audioBasePitch = _audioSource->Pitch();
    for (const auto& particles : {_particlesGoDownSmoke, _particlesGoDownStars}) {
        if (particles) particles->Owner().SetActive(false);
    }
}

void HandlingEffects::Squash(Engine::Vector2 restingScale) {
    // A shake that is cut short leaves the scale distorted, so the old tween is killed and the
    // scale reset before a new shake starts from it.
    Utils::TweenKillerService::SafeKill(_pressTween);
    _host.Owner().SetLocalScale(restingScale);
    _pressTween = Engine::Tweens::ShakeScale(_host.Owner(), SquashTime, SquashShake);
}

void HandlingEffects::PlayHoverSound() const {
    if (_hoverClips.empty()) return;
    Audio::FXSingleton::Get()->PlayAudioClipSingleInstance(Pick(_hoverClips), _audioBasePitch - _audioPitchRange,
                                                           _audioBasePitch + _audioPitchRange, 1);
}

void HandlingEffects::PressGrabSound() const {
    if (!_grabClips.empty()) PressSound(Pick(_grabClips));
}

void HandlingEffects::PressPlaceSound() const {
    if (!_placeClips.empty()) PressSound(Pick(_placeClips));
}

void HandlingEffects::PlayDropSound(bool swapped) const {
    // PlaySwap reads the front of `_grabClips`, so an empty list has to go straight to the place
    // sound.
    if (swapped && !_grabClips.empty()) {
        _host.StartRoutine(PlaySwap());
    } else {
        PressPlaceSound();
    }
}

Engine::Routine HandlingEffects::PlaySwap() const {
    PressGrabSound();
    // Sets the two sounds apart in time, as both use the same source.
    co_await Engine::Seconds{_grabClips.front()->Length()};
    PressPlaceSound();
}

void HandlingEffects::PressSound(Engine::Ref<Engine::AudioClip> clip) const {
    if (!_audioSource || !clip) return;
    _audioSource->SetClip(clip);
    // With a base of 1 and a range of 0.05, the pitch falls between 0.95 and 1.05.
    _audioSource->SetPitch(
        Engine::Random::Range(_audioBasePitch - _audioPitchRange, _audioBasePitch + _audioPitchRange));
    _audioSource->Play();
}

void HandlingEffects::Vanish() const {
    // Destruction comes after a wait, so the tweens, particles and sound started below have time
    // to show.
    _host.StartRoutine(DestroyAfterShow());

    Engine::SceneObject& object = _host.Owner();
    // The jump ends where it began, so the object hops on the spot.
    Engine::Tweens::LocalJump(object, object.LocalPosition(), JumpHeight, JumpTime);
    Engine::Tweens::Scale(object, 0.0F, ShrinkTime).SetDelay(ShrinkDelay);
    for (const auto& particles : {_particlesGoDownSmoke, _particlesGoDownStars}) {
        if (!particles) continue;
        // Prepare switched this object off, so it has to be on again before it plays.
        particles->Owner().SetActive(true);
        particles->Play();
    }
    PressSound(_vanishClip);
}

Engine::Routine HandlingEffects::DestroyAfterShow() const {
    co_await Engine::Seconds{LeavingShowTime};
    _host.Owner().Destroy();
}

}  // namespace People
