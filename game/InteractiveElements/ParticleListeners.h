#pragma once

#include <vector>

#include "game/InteractiveElements/InteractiveElementBinaryStateListener.h"
#include "game/InteractiveElements/InteractiveElementListener.h"

namespace Engine {
class ParticleSystem;
}

namespace InteractiveElements {

/// Turns its particle effects on and off with each tap.
class Particle2StateInteractiveElementListener : public InteractiveElementBinaryStateListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override { SetActive(!_active); }
    void SetActive(bool active) override;

private:
    void OnEnable() override { SetActive(false); }

    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
};

/// Plays a particle effect at every tap.
class ParticleInteractiveElementListener : public InteractiveElementListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

}  // namespace InteractiveElements
