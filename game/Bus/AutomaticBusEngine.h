#pragma once

#include "game/Bus/BusEngine.h"

namespace Events {
class FloatVariable;
class IntVariable;
}  // namespace Events

namespace Bus {

class BusLine;

/// Drives from stop to stop by itself: it speeds up, cruises and brakes, all at the player's chosen pace.
class AutomaticBusEngine : public BusEngine {
public:
    void Describe(Engine::Fields& fields) override;

    float CurrentVelocity() const override { return _currentVelocity; }
    float VelocityPercentage() const override { return NormalizedVelocity(); }
    float NormalizedVelocity() const override { return _currentVelocity / _maxTheoricalVelocity; }

    void GoToNextStop();
    /// Puts the vehicle at the current stop at once, without any event.
    void SetBusPositionAtStop();

private:
    void OnStart() override;
    void OnUpdate() override;

    void ApplyPace();
    float NextVelocity(float deltaTime) const;

    Engine::Ref<BusLine> _busLine;
    Engine::Ref<Events::IntVariable> _currentStop;
    Engine::Ref<Events::FloatVariable> _scoreMultiplayer;
    float _maxTheoricalVelocity = 40;
    float _maxRouteVelocity = 15;
    float _breakDistance = 20;
    float _finalBreakDistance = 0.5F;
    float _accelerationDistance = 30;
    float _tolerance = 0.1F;
    /// The share of its velocity that the vehicle loses each second while braking.
    float _k = 0.5F;
    float _rumbleIntensity = 0.25F;
    float _rumbleDuration = 2;
    float _currentVelocity = 0;
    bool _isRunning = false;
    float _targetX = 0;
    float _initialX = 0;
    float _acceleration = 0;
    float _defaultMaxRouteVelocity = 0;
};

}  // namespace Bus
