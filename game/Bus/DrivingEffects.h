#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine
namespace Events {
class BaseEvent;
}

namespace Bus {

class BusEngine;
class BusLocator;

/// Turns two wheels as fast as the vehicle goes.
class BusWheels : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> _leftWheelTransform;
    Engine::Ref<Engine::SceneObject> _rightWheelTransform;
    Engine::Ref<BusEngine> _busEngine;
    /// Degrees a frame at the engine's reference speed.
    float _speedMultiplier = 0;
};

/// Emits more particles the faster the vehicle goes.
class ParticlesBySpeed : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<BusLocator> _busLocator;
    float _baseRateOverTime = 0;
    float _multiplier = 0;
};

/// Plays a particle effect only between stops.
class PlayParticlesWhenBusIsRunning : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    Engine::Ref<Events::BaseEvent> _busStoppedEvent;
    Engine::Ref<Events::BaseEvent> _busStartedEvent;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

}  // namespace Bus
