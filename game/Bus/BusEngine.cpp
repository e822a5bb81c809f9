/*
 * Gives an engine its place on the x axis and the two events that tell the rest of the game when
 * the vehicle sets off and comes to rest.
 */
#include "game/Bus/BusEngine.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "game/Bus/BusLocator.h"
#include "game/Events/Events.h"

namespace Bus {

void BusEngine::Describe(Engine::Fields& fields) {
    fields.Required("busLocator", _busLocator);
    fields.Required("busStoppedEvent", _busStoppedEvent);
    fields.Required("busStartedEvent", _busStartedEvent);
}

// BusLine reaches the vehicle only through the locator, so the engine must be there before the
// first update asks for its position.
void BusEngine::OnCreate() {
    _busLocator->SetBusEngine(*this);
}

float BusEngine::X() const {
    return Owner().Position().x;
}

void BusEngine::SetX(float x) {
    Owner().SetPosition({x, Owner().Position().y});
}

void BusEngine::InvokeBusStarted() {
    Engine::Log::Info("TIME START {0}", static_cast<float>(Engine::Time::Now()));
    _busStartedEvent->Fire();
}

void BusEngine::InvokeBusStopped() {
    Engine::Log::Info("TIME STOPPED {0}", static_cast<float>(Engine::Time::Now()));
    _busStoppedEvent->Fire();
}

}  // namespace Bus
