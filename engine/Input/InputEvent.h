#pragma once

#include <optional>
#include <variant>

#include "engine/Core/Math.h"
#include "engine/Input/Control.h"

namespace Engine {

enum class GamepadKind { Generic, DualShock };

/// A control took a new value.
struct ControlEvent {
    Control control;
    Vector2 value;

    static ControlEvent Press(Control button) { return {button, {1, 0}}; }
    static ControlEvent Release(Control button) { return {button, {}}; }
};

/// Another gamepad became the current one, or none is left.
struct GamepadEvent {
    std::optional<GamepadKind> kind;
};

/// All that the game ever learns from its player.
using InputEvent = std::variant<ControlEvent, GamepadEvent>;

}  // namespace Engine
