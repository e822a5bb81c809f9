/*
 * Forwards each call to the global `InputSystem`, which holds all the state; nothing is kept here.
 */
#include "engine/Input/Input.h"

#include "engine/Core/Global.h"
#include "engine/Input/InputSystem.h"

namespace Engine {

Gamepad* Gamepad::Current() {
    return Global<InputSystem>().CurrentGamepad();
}

namespace Input {

void Queue(const InputEvent& event) {
    Global<InputSystem>().Queue(event);
}

void Update() {
    Global<InputSystem>().Update();
}

Signal<>& AfterUpdate() {
    return Global<InputSystem>().AfterUpdate;
}

Vector2 Read(Control control) {
    return Global<InputSystem>().Read(control);
}

Device CurrentDevice() {
    return Global<InputSystem>().CurrentDevice();
}

// Both questions are needed: `HasPointer` is also true for a real mouse, and `PointerDevice` still
// answers `VirtualMouse` while the virtual mouse is inactive.
bool IsSoftwarePointerActive() {
    return Global<InputSystem>().PointerDevice() == Device::VirtualMouse && HasPointer();
}

bool HasPointer() {
    return Global<InputSystem>().HasPointer();
}

}  // namespace Input
}  // namespace Engine
