#pragma once

#include "engine/Scene/Component.h"

namespace Events {
class BaseEvent;
}

namespace Bus {

class BusLocator;

/// Moves its object, the vehicle, along the x axis, and says when it sets off and comes to rest.
class BusEngine : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// World units a second; negative in reverse.
    virtual float CurrentVelocity() const = 0;
    /// What the speed gauge shows: 0 at rest.
    virtual float VelocityPercentage() const = 0;
    /// The velocity as a share of the engine's reference speed; negative in reverse.
    virtual float NormalizedVelocity() const = 0;

    float X() const;

protected:
    void OnCreate() override;

    void SetX(float x);
    void InvokeBusStarted();
    void InvokeBusStopped();

private:
    Engine::Ref<BusLocator> _busLocator;
    Engine::Ref<Events::BaseEvent> _busStoppedEvent;
    Engine::Ref<Events::BaseEvent> _busStartedEvent;
};

}  // namespace Bus
