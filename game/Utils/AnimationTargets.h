#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

namespace Engine {
class AudioClip;
class ParticleSystem;
}  // namespace Engine

// Components whose methods an animation calls as its events.
namespace Utils {

/// Plays a sound, except while a scene is loading.
class AnimationPlaySound : public Engine::Component {
public:
    void PlaySound();
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::AudioClip> _audioClip;
    float _volume = 1;
    float _audioBasePitch = 1;
    bool _skipFirstTime = false;
    float _audioPitchRange = 0.02F;
};

/// Tells code that an animation has ended.
class AnimationFinishedListener : public Engine::Component {
public:
    void OnAnimationFinished() { AnimationFinished.Fire(); }
    void Describe(Engine::Fields& fields) override;

    Engine::Signal<> AnimationFinished;
};

/// Plays a particle effect.
class PlayParticleSystem : public Engine::Component {
public:
    void PlayParticles();
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

/// Plays either of two particle effects.
class PlaySeparatedParticleSystem : public Engine::Component {
public:
    void PlayParticleSystem01();
    void PlayParticleSystem02();
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem01;
    Engine::Ref<Engine::ParticleSystem> _particleSystem02;
};

}  // namespace Utils
