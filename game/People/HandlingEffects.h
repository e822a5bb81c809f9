#pragma once

#include <vector>

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace People {

/// The squash, the sounds and the parting puff of anything that the player can pick up, passenger or luggage.
class HandlingEffects {
public:
    explicit HandlingEffects(Engine::Component& host) : _host(host) {}

    void Describe(Engine::Fields& fields);
    /// Notes the voice's own pitch and hides the puff.
    void Prepare();

    /// Shakes the object's scale about `restingScale`.
    void Squash(Engine::Vector2 restingScale);
    void PlayHoverSound() const;
    void PressGrabSound() const;
    /// After a swap, the sound of a grab comes first.
    void PlayDropSound(bool swapped) const;
    /// Hops, shrinks away in a puff, and destroys the object.
    void Vanish() const;

private:
    using Clips = std::vector<Engine::Ref<Engine::AudioClip>>;

    void PressPlaceSound() const;
    void PressSound(Engine::Ref<Engine::AudioClip> clip) const;
    Engine::Routine PlaySwap() const;
    Engine::Routine DestroyAfterShow() const;

    Engine::Component& _host;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Clips _grabClips;
    Clips _hoverClips;
    Clips _placeClips;
    Engine::Ref<Engine::AudioClip> _vanishClip;
    float _audioBasePitch = 1;
    float _audioPitchRange = 0.05F;
    Engine::Ref<Engine::ParticleSystem> _particlesGoDownSmoke;
    Engine::Ref<Engine::ParticleSystem> _particlesGoDownStars;
    Engine::Tween _pressTween;
};

}  // namespace People
