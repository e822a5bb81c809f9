/*
 * Starts and stops particle systems in answer to taps. The two-state listener flips _active,
 * brings its whole list into line with it, and returns to off whenever it is enabled; the plain
 * one keeps no state and just calls Play again.
 */
#include "game/InteractiveElements/ParticleListeners.h"

#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/Fields.h"

namespace InteractiveElements {

void Particle2StateInteractiveElementListener::Describe(Engine::Fields& fields) {
    InteractiveElementBinaryStateListener::Describe(fields);
    fields.Required("particleSystems", _particleSystems);
}

void Particle2StateInteractiveElementListener::SetActive(bool active) {
    _active = active;
    for (const auto& particles : _particleSystems) {
        if (active) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

void ParticleInteractiveElementListener::Describe(Engine::Fields& fields) {
    InteractiveElementListener::Describe(fields);
    fields.Required("particleSystem", _particleSystem);
}

void ParticleInteractiveElementListener::PlayAnimation() {
    _particleSystem->Play();
}

}  // namespace InteractiveElements
