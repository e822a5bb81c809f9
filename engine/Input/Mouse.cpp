/*
 * Reads and moves the real and the virtual mouse, whose positions live in the `InputSystem`. Moves
 * made here use `Write`, so they neither fire actions nor change the current device.
 */
#include "engine/Input/Mouse.h"

#include "engine/Core/Global.h"
#include "engine/Input/InputSystem.h"
#include "engine/System/Screen.h"

namespace Engine::Mouse {

Vector2 Position() {
    return Global<InputSystem>().Read(Control::MousePosition);
}

void Warp(Vector2 position) {
    // Stored at once, so that readers need not wait for the window to report the move.
    Global<InputSystem>().Write(Control::MousePosition, position);
    Screen::GetWindow().WarpCursor(position);
}

void HideCursor() {
    Screen::GetWindow().SetCursorVisible(false);
}

}  // namespace Engine::Mouse

namespace Engine::VirtualMouse {

Vector2 Position() {
    return Global<InputSystem>().Read(Control::VirtualMousePosition);
}

void SetPosition(Vector2 position) {
    auto& input = Global<InputSystem>();
    // Must precede the next line, or the difference would be zero. A move from (10, 10) to (14,
    // 10) stores (4, 0).
    input.Write(Control::VirtualMouseDelta, position - Position());
    input.Write(Control::VirtualMousePosition, position);
}

void SetActive(bool active) {
    Global<InputSystem>().SetVirtualMouseActive(active);
}

}  // namespace Engine::VirtualMouse
