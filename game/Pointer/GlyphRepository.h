#pragma once

#include <string_view>

#include "engine/Core/Signal.h"
#include "engine/Scene/Asset.h"
#include "game/Platforms/BaseInputDetect.h"

namespace Engine {
class ControlSchemes;
class InputAction;
class Node;
class Reader;
class Sprite;
}  // namespace Engine

namespace UI::Input {

/// The pictures of one family of gamepads' controls. Content names their sheet, on which each has its usual name.
struct GamepadIcons {
    using Icon = Engine::Ref<Engine::Sprite>;

    Icon buttonSouth, buttonNorth, buttonEast, buttonWest;
    Icon startButton, selectButton;
    Icon leftTrigger, rightTrigger, leftShoulder, rightShoulder;
    Icon dpad, dpadUp, dpadDown, dpadLeft, dpadRight;
    Icon leftStick, rightStick, leftStickPress, rightStickPress;
    Icon touchPadButton;

    void Read(const Engine::Node& sheet, Engine::Reader& reader);
    /// None for a control that has no picture.
    Icon GetSprite(std::string_view controlPath) const;
};

/// Answers which button works an action, drawn as on the gamepad in the player's hands.
class GlyphRepository : public Engine::Asset {
public:
    GamepadIcons Xbox;
    GamepadIcons Playstation;
    GamepadIcons Switch;
    GamepadIcons SteamDeck;
    GamepadIcons SteamController;
    Engine::Signal<> GamepadTypeUpdated;

    void Describe(Engine::Fields& fields) override;

    const GamepadIcons& CurrentIcons() const;
    Engine::Ref<Engine::Sprite> GetSprite(const Engine::InputAction& inputAction) const;
    void ControlsChanged();

private:
    using GamepadType = Platforms::NoPlatform::BaseInputDetect::GamepadType;

    Engine::Ref<Engine::ControlSchemes> _schemes;

    GamepadType _gamepadType = GamepadType::Generic;
    Platforms::NoPlatform::BaseInputDetect _baseInputDetect;
};

}  // namespace UI::Input
