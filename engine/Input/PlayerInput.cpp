/*
 * Translates between devices and the named schemes of an asset, and switches input on and off. The
 * current device, the active flag and the signal belong to the global `InputSystem`, so every
 * `PlayerInput` acts on the same ones.
 */
#include "engine/Input/PlayerInput.h"

#include "engine/Core/Global.h"
#include "engine/Input/ControlSchemes.h"
#include "engine/Input/InputSystem.h"
#include "engine/Scene/Fields.h"

namespace Engine {

void PlayerInput::Describe(Fields& fields) {
    fields.Required("schemes", _schemes);
}

std::string_view PlayerInput::CurrentControlScheme() const {
    return _schemes->SchemeOf(Global<InputSystem>().CurrentDevice());
}

// A scheme without a device changes nothing. `ControlsChanged` does not fire for a switch made
// here.
void PlayerInput::SwitchCurrentControlScheme(std::string_view scheme) {
    if (const std::optional<Device> device = _schemes->DeviceOf(scheme))
        Global<InputSystem>().SetCurrentDevice(*device);
}

Signal<>& PlayerInput::ControlsChanged() {
    return Global<InputSystem>().ControlsChanged;
}

void PlayerInput::ActivateInput() {
    Global<InputSystem>().SetActive(true);
}

// Gestures under way are canceled by the next `Update`, and `IsPressed` may stay true until then.
void PlayerInput::DeactivateInput() {
    Global<InputSystem>().SetActive(false);
}

bool PlayerInput::IsInputActive() const {
    return Global<InputSystem>().IsActive();
}

}  // namespace Engine
