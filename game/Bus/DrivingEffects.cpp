/*
 * Ties a vehicle's looks to its motion. The wheels and the speed-driven particles poll an engine
 * every frame, while the third effect waits for the started and stopped events. The wheels hold
 * their engine directly; the particles ask a locator each time, so they follow whichever engine it
 * gives at that moment.
 */
#include "game/Bus/DrivingEffects.h"

#include "engine/Core/Time.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/Fields.h"
#include "game/Bus/BusEngine.h"
#include "game/Bus/BusLocator.h"
#include "game/Events/Events.h"

namespace Bus {

void BusWheels::Describe(Engine::Fields& fields) {
    fields.Required("leftWheelTransform", _leftWheelTransform);
    fields.Required("rightWheelTransform", _rightWheelTransform);
    fields.Required("busEngine", _busEngine);
    fields.Required("speedMultiplier", _speedMultiplier);
}

void BusWheels::OnUpdate() {
    // The turn is by the frame, and frames go on while the game is paused.
    if (Engine::Time::Delta() == 0) return;
    constexpr float FullTurn = 360;
    // The velocity keeps its sign, so a vehicle in reverse turns its wheels the other way.
    const float clockwise = _busEngine->NormalizedVelocity() * _speedMultiplier;
    for (const auto& wheel : {_leftWheelTransform, _rightWheelTransform}) {
        // The remainder keeps the angle within one turn either way: from -355, a step of 10 gives
        // -365, which is stored as -5.
        wheel->SetLocalRotation(std::fmod(wheel->LocalRotation() - clockwise, FullTurn));
    }
}

void ParticlesBySpeed::Describe(Engine::Fields& fields) {
    fields.Required("particleSystem", _particleSystem);
    fields.Required("busLocator", _busLocator);
    fields.Optional("baseRateOverTime", _baseRateOverTime);
    fields.Required("multiplier", _multiplier);
}

void ParticlesBySpeed::OnUpdate() {
    const auto engine = _busLocator->BusEngine();
    // The locator may have no engine to give; the emission rate then stays as it was last set.
    if (!engine) return;
    const float speed = engine->CurrentVelocity() * _multiplier;
    // Squaring drops the sign, so reversing emits as much as driving forwards. With a base rate of
    // 10, a scaled speed of 3 gives 19.
    _particleSystem->SetRateOverTime(_baseRateOverTime + speed * speed);
}

void PlayParticlesWhenBusIsRunning::Describe(Engine::Fields& fields) {
    fields.Required("busStoppedEvent", _busStoppedEvent);
    fields.Required("busStartedEvent", _busStartedEvent);
    fields.Required("particleSystem", _particleSystem);
}

void PlayParticlesWhenBusIsRunning::OnStart() {
    _busStartedEvent->Register(this, [this] { _particleSystem->Play(); });
    _busStoppedEvent->Register(this, [this] { _particleSystem->Stop(); });
    // Keeps the effect off until the first started event, even if it was set to play by itself.
    _particleSystem->Stop();
}

}  // namespace Bus
