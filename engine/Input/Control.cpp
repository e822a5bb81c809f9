/*
 * Describes each control by its device, its path and the kind of its value, all in one constant
 * table. The table stands in the order of the `Control` enum, so the lookups by control just index
 * it, and a check at compile time guards that order. `FindControl` goes the other way, from a
 * written path to the control, by searching the table.
 */
#include "engine/Input/Control.h"

#include <iterator>

namespace Engine {
namespace {

using enum Control;

// Most controls are buttons, so a row names its kind only when it is another.
struct ControlInfo {
    Control control;
    Device device;
    std::string_view path;
    ControlKind kind = ControlKind::Button;
};

// A new control needs a row here at the same place as in the enum, or the build stops.
constexpr ControlInfo Controls[] = {
    {MousePosition, Device::Mouse, "position", ControlKind::Position},
    {MouseLeft, Device::Mouse, "leftButton"},
    {MouseRight, Device::Mouse, "rightButton"},
    {MouseScroll, Device::Mouse, "scroll", ControlKind::Motion},
    {TouchPosition, Device::Touchscreen, "touch0/position", ControlKind::Position},
    {TouchDelta, Device::Touchscreen, "touch0/delta", ControlKind::Motion},
    {TouchPress, Device::Touchscreen, "touch0/press"},
    {SecondTouchPosition, Device::Touchscreen, "touch1/position", ControlKind::Position},
    {SecondTouchPress, Device::Touchscreen, "touch1/press"},
    {PenPosition, Device::Pen, "position", ControlKind::Position},
    {PenDelta, Device::Pen, "delta", ControlKind::Motion},
    {PenPress, Device::Pen, "tip"},
    {VirtualMousePosition, Device::VirtualMouse, "position", ControlKind::Position},
    {VirtualMouseDelta, Device::VirtualMouse, "delta", ControlKind::Motion},
    {KeyUp, Device::Keyboard, "up"},
    {KeyDown, Device::Keyboard, "down"},
    {KeyLeft, Device::Keyboard, "left"},
    {KeyRight, Device::Keyboard, "right"},
    {KeyW, Device::Keyboard, "w"},
    {KeyA, Device::Keyboard, "a"},
    {KeyS, Device::Keyboard, "s"},
    {KeyD, Device::Keyboard, "d"},
    {KeyQ, Device::Keyboard, "q"},
    {KeyE, Device::Keyboard, "e"},
    {KeyC, Device::Keyboard, "c"},
    {KeyX, Device::Keyboard, "x"},
    {KeyP, Device::Keyboard, "p"},
    {KeySpace, Device::Keyboard, "space"},
    {KeyEnter, Device::Keyboard, "enter"},
    {KeyEscape, Device::Keyboard, "escape"},
    {KeyBackspace, Device::Keyboard, "backspace"},
    {KeyTab, Device::Keyboard, "tab"},
    {KeyShift, Device::Keyboard, "shift"},
    {KeyF9, Device::Keyboard, "f9"},
    {KeyF10, Device::Keyboard, "f10"},
    {KeyF12, Device::Keyboard, "f12"},
    {ButtonSouth, Device::Gamepad, "buttonSouth"},
    {ButtonNorth, Device::Gamepad, "buttonNorth"},
    {ButtonEast, Device::Gamepad, "buttonEast"},
    {ButtonWest, Device::Gamepad, "buttonWest"},
    {Start, Device::Gamepad, "start"},
    {Select, Device::Gamepad, "select"},
    {LeftTrigger, Device::Gamepad, "leftTrigger"},
    {RightTrigger, Device::Gamepad, "rightTrigger"},
    {LeftShoulder, Device::Gamepad, "leftShoulder"},
    {RightShoulder, Device::Gamepad, "rightShoulder"},
    {DpadUp, Device::Gamepad, "dpad/up"},
    {DpadDown, Device::Gamepad, "dpad/down"},
    {DpadLeft, Device::Gamepad, "dpad/left"},
    {DpadRight, Device::Gamepad, "dpad/right"},
    {LeftStick, Device::Gamepad, "leftStick", ControlKind::Stick},
    {RightStick, Device::Gamepad, "rightStick", ControlKind::Stick},
    {LeftStickPress, Device::Gamepad, "leftStickPress"},
    {RightStickPress, Device::Gamepad, "rightStickPress"},
    {TouchpadButton, Device::Gamepad, "touchpadButton"},
};

// Compares the place of each row with its control, and the number of rows with `Count`. The second
// test catches controls missing at the end, which the loop alone would not notice.
constexpr bool ListsEveryControlInOrder() {
    for (size_t index = 0; index < std::size(Controls); ++index)
        if (Controls[index].control != static_cast<Control>(index)) return false;
    return std::size(Controls) == static_cast<size_t>(Count);
}
static_assert(ListsEveryControlInOrder());

// `Count` is no control and has no row; passing it would read past the table.
const ControlInfo& InfoOf(Control control) {
    return Controls[static_cast<size_t>(control)];
}

}  // namespace

Device DeviceOf(Control control) {
    return InfoOf(control).device;
}

ControlKind KindOf(Control control) {
    return InfoOf(control).kind;
}

std::string_view PathOf(Control control) {
    return InfoOf(control).path;
}

// Splits at the first slash only, since a path may contain more: "Gamepad/dpad/up" becomes
// "Gamepad" and "dpad/up". Upper and lower case must match. Without a slash both halves are the
// whole text, which fits no row, so nothing is found.
std::optional<Control> FindControl(std::string_view fullPath) {
    const size_t slash = fullPath.find('/');
    for (const ControlInfo& info : Controls) {
        // The argument only selects the overload for devices. The array is a temporary, but the
        // name it holds is a string literal and outlives it.
        const char* device = NamesOf(Device{})[static_cast<size_t>(info.device)];
        if (device == fullPath.substr(0, slash) && info.path == fullPath.substr(slash + 1)) return info.control;
    }
    return std::nullopt;
}

}  // namespace Engine
