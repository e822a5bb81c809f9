#pragma once

#include <optional>

#include "engine/Input/InputEvent.h"

namespace Engine {

/// Speeds of a gamepad's two motors, from 0 to 1.
struct MotorSpeeds {
    float low = 0;
    float high = 0;

    bool operator==(const MotorSpeeds&) const = default;
};

/// The gamepad that was plugged in or used last.
class Gamepad {
public:
    explicit Gamepad(GamepadKind kind) : _kind(kind) {}

    /// Null when none is connected.
    static Gamepad* Current();

    GamepadKind Kind() const { return _kind; }

    void SetMotorSpeeds(float low, float high) { _speeds = {low, high}; }
    /// Stills the motors, remembering their speeds.
    void PauseHaptics() { _hapticsPaused = true; }
    void ResumeHaptics() { _hapticsPaused = false; }
    /// What the motors should be doing now.
    MotorSpeeds Motors() const { return _hapticsPaused ? MotorSpeeds{} : _speeds; }

private:
    GamepadKind _kind;
    MotorSpeeds _speeds;
    bool _hapticsPaused = false;
};

}  // namespace Engine
