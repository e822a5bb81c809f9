/*
 * Turns requests for rumble into motor speeds by keeping a running sum of intensities for each
 * side. Do starts a Pulse, which adds its share, waits and takes the same share back. Each change
 * of the sums goes through SetIntensities, which also passes them to the current gamepad.
 * Switching the setting off clears both sums at once.
 */
#include "game/Pointer/Rumble.h"

#include "engine/Core/Global.h"
#include "engine/Input/Gamepad.h"
#include "engine/Scene/Fields.h"
#include "game/Events/Variables.h"
#include "game/Pointer/VirtualMouseHandler.h"

namespace Pointer {

using namespace Engine;

namespace {

// An intensity of 1 gives a motor speed of 0.3, and two such pulses together give 0.6.
constexpr float MotorSpeedPerIntensity = 0.3F;

}  // namespace

Ref<Rumble> Rumble::Instance() {
    return Global<Ref<Rumble>>();
}

void Rumble::Describe(Fields& fields) {
    fields.Required("rumbleEnabled", _rumbleEnabled);
}

void Rumble::OnStart() {
    if (Instance()) return;
    Global<Ref<Rumble>>() = this;
    _rumbleEnabled->ValueChanged()->Register(this, &Rumble::RumbleValueChanged);
}

void Rumble::OnDisable() {
    // The pulses end with the object, and would never take their share back.
    if (Instance() == this) SetIntensities(0, 0);
}

void Rumble::Do(float leftIntensity, float rightIntensity, float duration) {
    // Asked only as the pulse begins: one already running still takes its share back after the
    // player puts the gamepad down.
    if (GamepadToShake()) StartRoutine(Pulse(leftIntensity, rightIntensity, duration));
}

void Rumble::PauseRumble() const {
    if (Gamepad* gamepad = GamepadToShake()) gamepad->PauseHaptics();
}

void Rumble::ResumeRumble() const {
    // Also when the player left the pause menu by mouse, or the gamepad would stay still for good.
    if (Gamepad* gamepad = Gamepad::Current()) gamepad->ResumeHaptics();
}

Gamepad* Rumble::GamepadToShake() const {
    // Both tests are needed, since IsMouse is false for the keyboard as well.
    const bool inHand = !VirtualMouseHandler::IsMouse() && !VirtualMouseHandler::IsKeyboard();
    return inHand && _rumbleEnabled->Value() ? Gamepad::Current() : nullptr;
}

Routine Rumble::Pulse(float leftIntensity, float rightIntensity, float duration) {
    SetIntensities(_leftIntensity + leftIntensity, _rightIntensity + rightIntensity);
    co_await Seconds{duration};
    SetIntensities(_leftIntensity - leftIntensity, _rightIntensity - rightIntensity);
}

void Rumble::SetIntensities(float left, float right) {
    // A pulse cut short by the setting still subtracts its share later; 0 - 0.5 would otherwise
    // leave a negative sum.
    _leftIntensity = std::max(left, 0.0F);
    _rightIntensity = std::max(right, 0.0F);
    if (Gamepad* gamepad = Gamepad::Current())
        gamepad->SetMotorSpeeds(_leftIntensity * MotorSpeedPerIntensity, _rightIntensity * MotorSpeedPerIntensity);
}

void Rumble::RumbleValueChanged(bool enabled) {
    if (!enabled) SetIntensities(0, 0);
}

}  // namespace Pointer
