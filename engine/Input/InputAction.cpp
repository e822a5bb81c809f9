/*
 * Turns the values of bound controls into an action's value and pressed state, and leaves the
 * recognition of gestures to its interaction. When a control changes, the input system calls
 * `UpdatePressed` on the actions that use it and only then `Process`. The interaction reports
 * through a short-lived context, which sets the phase and timeout here and fires the signals.
 */
#include "engine/Input/InputAction.h"

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "engine/Input/InputRegistry.h"
#include "engine/Input/InputSystem.h"
#include "engine/Scene/Fields.h"

namespace Engine {

void InputAction::Describe(Fields& fields) {
    fields.Required("bindings", _bindings);
    fields.Optional("interaction", _interactionName);
}

void InputAction::OnEnable() {
    _interaction = _interactionName.IsNull() ? std::make_unique<PressInteraction>()
                                             : Global<InputRegistry>().CreateInteraction(_interactionName);
    // An action bound to positions is never added, so it fires no signals and never counts as
    // pressed; it is there to be read through `Value`.
    if (!IsPosition()) Global<InputSystem>().Add(*this);
}

Vector2 InputAction::Value() const {
    const auto& input = Global<InputSystem>();
    if (IsPosition()) {
        for (const InputBinding& binding : _bindings) {
            if (DeviceOf(binding.FirstControl()) == input.PointerDevice()) return binding.Value();
        }
        return _bindings.front().Value();
    }

    Vector2 strongest;
    if (!input.IsActive()) return strongest;
    for (const InputBinding& binding : _bindings) {
        // On a tie the earlier binding wins. A stick at (0.3, 0.4) has the squared length 0.25 and
        // loses to a button at (1, 0).
        if (const Vector2 value = binding.Value(); value.SquaredLength() > strongest.SquaredLength()) strongest = value;
    }
    return strongest;
}

bool InputAction::WasPressedThisFrame() const {
    return _pressedFrame == Time::Frame();
}

std::string_view InputAction::ControlPath(Device device) const {
    for (const InputBinding& binding : _bindings) {
        if (DeviceOf(binding.FirstControl()) == device) return PathOf(binding.FirstControl());
    }
    return {};
}

bool InputAction::IsPosition() const {
    return !_bindings.empty() && KindOf(_bindings.front().FirstControl()) == ControlKind::Position;
}

bool InputAction::Uses(Control control) const {
    return std::ranges::any_of(_bindings, [control](const InputBinding& binding) { return binding.Uses(control); });
}

void InputAction::UpdatePressed() {
    const bool pressed = Value().Length() > InteractionContext::DefaultPressPoint;
    // While the action stays pressed, further changes must not move `_pressedFrame` past the frame
    // in which the press began.
    if (pressed == _pressed) return;
    _pressed = pressed;
    if (pressed) _pressedFrame = Time::Frame();
}

void InputAction::Process(std::optional<Control> changed) {
    InteractionContext context(*this, changed);
    _interaction->Process(context);
}

void InputAction::CheckTimer() {
    if (!_timeout || Time::UnscaledNow() < *_timeout) return;
    // Cleared before `Process`, so that the timer runs out once and the interaction may set a new
    // one.
    _timeout.reset();
    Process(std::nullopt);
}

// Runs in every update while input is off. `Value` is then zero, which clears `_pressed`, and the
// phase check lets `Canceled` fire once per gesture.
void InputAction::Cancel() {
    UpdatePressed();
    if (_phase != InputPhase::Waiting) InteractionContext(*this, std::nullopt).Canceled();
}

void InputAction::EndGesture() {
    _phase = InputPhase::Waiting;
    _timeout.reset();
    _interaction->Reset();
}

}  // namespace Engine
