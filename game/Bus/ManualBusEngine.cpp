/*
 * Turns a slider into the movement of a vehicle along x. Moving the slider sets a target velocity,
 * and each frame the actual velocity eases towards that target and shifts the position. Once the
 * slider is released, the target fades to zero and draws the slider back with it. The same update
 * then reports starts and stops, which need both the target and the actual velocity to agree. The
 * pointer methods record whether the slider is held and pass the contact on to the pointer
 * handler.
 */
#include "game/Bus/ManualBusEngine.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Slider.h"
#include "game/Events/Variables.h"
#include "game/Pointer/PointerHandler.h"

namespace Bus {

void ManualBusEngine::Describe(Engine::Fields& fields) {
    BusEngine::Describe(fields);
    fields.Required("slider", _slider);
    fields.Optional("maxAccelerationValue", _maxAccelerationValue);
    fields.Optional("maxDeAccelerationValue", _maxDeAccelerationValue);
    fields.Optional("maxSpeed", _maxSpeed);
    fields.Optional("minSpeed", _minSpeed);
    fields.Optional("zeroSpeedSlider", _zeroSpeedSlider);
    fields.Optional("returnToStopVelocity", _returnToStopVelocity);
    fields.Optional("valueToStop", _valueToStop);
    fields.Optional("velocityOpenDoor", _velocityOpenDoor);
    fields.Required("minXVariable", _minXVariable);
    // Nothing in this class calls these four handlers; they are offered by name to whatever is set
    // up to use them.
    fields.Method("PointerDownSlider", this, &ManualBusEngine::PointerDownSlider);
    fields.Method("PointerUpSlider", this, &ManualBusEngine::PointerUpSlider);
    fields.Method("PointerHoverSlider", this, &ManualBusEngine::PointerHoverSlider);
    fields.Method("PointerStoppedHoverSlider", this, &ManualBusEngine::PointerStoppedHoverSlider);
}

void ManualBusEngine::OnEnable() {
    _slider->SetInteractable(true);
}

void ManualBusEngine::OnStart() {
    _slider->ValueChanged.Register(this, &ManualBusEngine::SliderChanged);
}

void ManualBusEngine::OnDisable() {
    // The slider may already be gone when this component is disabled, hence the test that OnEnable
    // does without.
    if (_slider) _slider->SetInteractable(false);
}

void ManualBusEngine::OnUpdate() {
    const float deltaTime = Engine::Time::Delta();
    _velocity = SmoothChange(_velocity, _targetVelocity, deltaTime, GetAccelerationValue());
    // At or left of the minimum x only forward movement is applied, so a vehicle held there can
    // still drive away.
    if (X() > _minXVariable->Value() || _velocity >= 0) SetX(X() + _velocity * deltaTime);
    if (_targetVelocity != 0 && !_sliderPressed) ReturnSlider(deltaTime);
    // The target has to be zero as well, or a gentle start would be undone each frame: towards a
    // target of 0.1 at rate 5, a frame of 0.016 s reaches only 0.008, which is below the default
    // threshold of 0.01.
    if (std::abs(_velocity) <= _valueToStop && _targetVelocity == 0) _velocity = 0;
    ReportStartOrStop();
}

void ManualBusEngine::SliderChanged(float value) {
    const float offset = value - _zeroSpeedSlider;
    // Each side of standstill is scaled on its own. With the defaults, 0.6 is half of the upper
    // 0.8 and gives 15, while 0.1 is half of the lower 0.2 and gives -2.5.
    _targetVelocity = offset / SliderTravelTowards(offset) * TopSpeedTowards(offset);
}

void ManualBusEngine::ReturnSlider(float deltaTime) {
    _targetVelocity = SmoothChange(_targetVelocity, 0, deltaTime, _returnToStopVelocity);
    // The inverse of SliderChanged: a target of 15 is a share of 0.5, which puts the slider back
    // at 0.6. The share keeps its sign, so it also picks the side.
    const float share = _targetVelocity / TopSpeedTowards(_targetVelocity);
    // Set without notifying, because SliderChanged would otherwise work out the target again from
    // the slider it has just moved.
    _slider->SetValueWithoutNotify(_zeroSpeedSlider + share * SliderTravelTowards(share));
}

void ManualBusEngine::ReportStartOrStop() {
    const bool wantsToMove = _targetVelocity != 0;
    // `_isRunning` lets each event fire once per change. A stop waits until the target has faded
    // to exactly zero, so slowly passing through zero speed with the slider still pushed does not
    // count.
    if (_isRunning && !wantsToMove && std::abs(_velocity) < _velocityOpenDoor) {
        InvokeBusStopped();
        _isRunning = false;
    } else if (!_isRunning && wantsToMove && std::abs(_velocity) > _velocityOpenDoor) {
        InvokeBusStarted();
        _isRunning = true;
    }
}

float ManualBusEngine::GetAccelerationValue() const {
    // Going from forwards into reverse counts as slowing, but going from reverse to forwards
    // counts as accelerating: at -3, a target of -1 uses the deceleration rate and a target of 10
    // the acceleration rate.
    const bool isSlowing =
        _velocity >= 0 ? _targetVelocity < _velocity : _targetVelocity > _velocity && _targetVelocity <= 0;
    return isSlowing ? _maxDeAccelerationValue : _maxAccelerationValue;
}

float ManualBusEngine::SmoothChange(float currentSpeed, float targetSpeed, float deltaTime, float velocity) const {
    // Interpolation alone would only creep closer, so the last small gap is closed in one step.
    // OnUpdate and ReportStartOrStop rely on the target becoming exactly 0.
    if (std::abs(currentSpeed - targetSpeed) < _valueToStop) return targetSpeed;
    // Covers a fraction of the remaining gap: from 10 to 20 at rate 5, a frame of 0.02 s moves a
    // tenth of the way, to 11. The clamp keeps a long frame from overshooting.
    return Engine::Lerp(currentSpeed, targetSpeed, Engine::Clamp01(deltaTime * velocity));
}

void ManualBusEngine::PointerDownSlider() {
    // While this is set, OnUpdate leaves the target alone, so a slider held still keeps its speed.
    _sliderPressed = true;
    if (const auto pointer = Pointer::PointerHandler::Instance()) pointer->PanelClicked(InstanceId());
}

void ManualBusEngine::PointerUpSlider() {
    _sliderPressed = false;
    if (const auto pointer = Pointer::PointerHandler::Instance()) pointer->PanelReleased(InstanceId());
}

void ManualBusEngine::PointerHoverSlider() {
    if (const auto pointer = Pointer::PointerHandler::Instance()) pointer->PanelHovered(InstanceId());
}

void ManualBusEngine::PointerStoppedHoverSlider() {
    if (const auto pointer = Pointer::PointerHandler::Instance()) pointer->PanelStoppedHovering(InstanceId());
}

}  // namespace Bus
