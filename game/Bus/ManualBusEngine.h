#pragma once

#include <cmath>

#include "game/Bus/BusEngine.h"

namespace Engine {
class Slider;
}
namespace Events {
class FloatVariable;
}

namespace Bus {

/// Is driven by the player with a slider, which creeps back to standstill when let go.
class ManualBusEngine : public BusEngine {
public:
    void Describe(Engine::Fields& fields) override;

    float CurrentVelocity() const override { return _velocity; }
    float VelocityPercentage() const override { return std::abs(_velocity / _maxSpeed); }
    float NormalizedVelocity() const override { return _velocity / TopSpeedTowards(_velocity); }

    void PointerDownSlider();
    void PointerUpSlider();
    void PointerHoverSlider();
    void PointerStoppedHoverSlider();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SliderChanged(float value);
    void ReturnSlider(float deltaTime);
    void ReportStartOrStop();
    float GetAccelerationValue() const;
    float SmoothChange(float currentSpeed, float targetSpeed, float deltaTime, float velocity) const;
    /// Forwards for a direction of 0 or more, else in reverse; positive either way.
    float TopSpeedTowards(float direction) const { return direction >= 0 ? _maxSpeed : -_minSpeed; }
    /// How much of the slider lies on that side of standstill.
    float SliderTravelTowards(float direction) const {
        return direction >= 0 ? 1 - _zeroSpeedSlider : _zeroSpeedSlider;
    }

    Engine::Ref<Engine::Slider> _slider;
    float _maxAccelerationValue = 5;
    float _maxDeAccelerationValue = 5;
    float _maxSpeed = 30;
    float _minSpeed = -5;
    float _zeroSpeedSlider = 0.2F;
    float _returnToStopVelocity = 0.1F;
    float _valueToStop = 0.01F;
    float _velocityOpenDoor = 0.1F;
    Engine::Ref<Events::FloatVariable> _minXVariable;
    float _targetVelocity = 0;
    float _velocity = 0;
    bool _isRunning = false;
    bool _sliderPressed = false;
};

}  // namespace Bus
