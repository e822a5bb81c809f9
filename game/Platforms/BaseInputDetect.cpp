/*
 * Maps the current gamepad to a glyph family: a DualShock gives Playstation, while no gamepad or
 * one of another kind gives Generic.
 */
#include "game/Platforms/BaseInputDetect.h"

#include "engine/Input/Gamepad.h"

namespace Platforms::NoPlatform {

BaseInputDetect::GamepadType BaseInputDetect::GetGamepadType() const {
    const Engine::Gamepad* gamepad = Engine::Gamepad::Current();
    const bool playstation = gamepad && gamepad->Kind() == Engine::GamepadKind::DualShock;
    return playstation ? GamepadType::Playstation : GamepadType::Generic;
}

}  // namespace Platforms::NoPlatform
