#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class Device : std::uint8_t { Mouse, Touchscreen, Pen, Keyboard, Gamepad, VirtualMouse };

constexpr auto NamesOf(Device) {
    return std::array{"Mouse", "Touchscreen", "Pen", "Keyboard", "Gamepad", "VirtualMouse"};
}

enum class ControlKind : std::uint8_t {
    Button,    ///< 0 to 1, in the x of its value.
    Stick,     ///< A direction no longer than 1.
    Position,  ///< Screen pixels from the bottom left corner.
    Motion,    ///< Movement during the current frame.
};

// clang-format off
/// One button, stick or pointer of a device.
enum class Control : std::uint8_t {
    MousePosition, MouseLeft, MouseRight, MouseScroll,
    TouchPosition, TouchDelta, TouchPress, SecondTouchPosition, SecondTouchPress,
    PenPosition, PenDelta, PenPress,
    VirtualMousePosition, VirtualMouseDelta,

    KeyUp, KeyDown, KeyLeft, KeyRight, KeyW, KeyA, KeyS, KeyD, KeyQ, KeyE, KeyC, KeyX, KeyP,
    KeySpace, KeyEnter, KeyEscape, KeyBackspace, KeyTab, KeyShift, KeyF9, KeyF10, KeyF12,

    ButtonSouth, ButtonNorth, ButtonEast, ButtonWest, Start, Select, LeftTrigger, RightTrigger, LeftShoulder,
    RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, LeftStick, RightStick, LeftStickPress, RightStickPress,
    TouchpadButton,

    Count
};
// clang-format on

Device DeviceOf(Control control);
ControlKind KindOf(Control control);
/// The control's name on its device, such as "buttonSouth" or "dpad/up".
std::string_view PathOf(Control control);

/// Finds a control by device and path, such as "Gamepad/dpad/up".
std::optional<Control> FindControl(std::string_view fullPath);

}  // namespace Engine
