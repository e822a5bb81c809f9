/*
 * Moves the vehicle along x to the next stop by itself. GoToNextStop sets the target and the
 * starting point, then OnUpdate asks NextVelocity for a speed and moves by it until the stop is
 * reached. The speed depends on distance: it builds up after the start, holds at the route
 * maximum, then falls in two braking stages. The target is expected at a larger x.
 */
#include "game/Bus/AutomaticBusEngine.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "game/Bus/BusLine.h"
#include "game/Events/Variables.h"
#include "game/Pointer/Rumble.h"

namespace Bus {

void AutomaticBusEngine::Describe(Engine::Fields& fields) {
    BusEngine::Describe(fields);
    fields.Required("busLine", _busLine);
    fields.Required("currentStop", _currentStop);
    fields.Required("scoreMultiplayer", _scoreMultiplayer);
    fields.Optional("maxTheoricalVelocity", _maxTheoricalVelocity);
    fields.Optional("maxRouteVelocity", _maxRouteVelocity);
    fields.Optional("breakDistance", _breakDistance);
    fields.Optional("finalBreakDistance", _finalBreakDistance);
    fields.Optional("accelerationDistance", _accelerationDistance);
    fields.Optional("tolerance", _tolerance);
    fields.Optional("k", _k);
    fields.Optional("rumbleIntensity", _rumbleIntensity);
    fields.Optional("rumbleDuration", _rumbleDuration);
}

void AutomaticBusEngine::OnStart() {
    _defaultMaxRouteVelocity = _maxRouteVelocity;
    ApplyPace();
    _scoreMultiplayer->ChangedEvent()->Register(this, &AutomaticBusEngine::ApplyPace);
}

void AutomaticBusEngine::ApplyPace() {
    // Scaled from the value saved in OnStart, so repeated changes do not multiply up.
    _maxRouteVelocity = _defaultMaxRouteVelocity * _scoreMultiplayer->Value();
    // From v * v = 2 * a * d: reaching a speed of 10 over a distance of 20 takes 100 / 40 = 2.5.
    _acceleration = _maxRouteVelocity * _maxRouteVelocity / (2 * _accelerationDistance);
}

void AutomaticBusEngine::GoToNextStop() {
    const int nextStop = _currentStop->Value() + 1;
    if (nextStop <= _currentStop->MaxValue()) _targetX = _busLine->StopPosition(nextStop).x;
    _initialX = X();
    _isRunning = true;
    if (const auto rumble = Pointer::Rumble::Instance()) rumble->Do(_rumbleIntensity, 0, _rumbleDuration);
    InvokeBusStarted();
}

void AutomaticBusEngine::SetBusPositionAtStop() {
    _targetX = _busLine->StopPosition(_currentStop->Value()).x;
    SetX(_targetX);
}

void AutomaticBusEngine::OnUpdate() {
    if (!_isRunning) {
        _currentVelocity = 0;
        return;
    }
    // Paused as it sets off, the vehicle would have no velocity yet, which reads as having arrived.
    const float deltaTime = Engine::Time::Delta();
    if (deltaTime == 0) return;

    _currentVelocity = NextVelocity(deltaTime);
    const float x = X() + _currentVelocity * deltaTime;
    // An overshoot makes the difference negative and so also ends the ride; the vehicle is then
    // set exactly on the target.
    _isRunning = _currentVelocity > 0 && _targetX - x > _tolerance;
    if (!_isRunning) InvokeBusStopped();
    SetX(_isRunning ? x : _targetX);
}

float AutomaticBusEngine::NextVelocity(float deltaTime) const {
    const float velocity = _currentVelocity;
    if (X() - _initialX < _accelerationDistance) return velocity + _acceleration * deltaTime;

    const float remaining = _targetX - X();
    if (remaining >= _breakDistance) return _maxRouteVelocity;
    // The last stage uses the deceleration that reaches zero at the target: at speed 4 with 2 left
    // it is 16 / 4 = 4.
    const float braking = remaining < _finalBreakDistance ? velocity * velocity / (2 * remaining) : _k * velocity;
    return velocity - braking * deltaTime;
}

}  // namespace Bus
