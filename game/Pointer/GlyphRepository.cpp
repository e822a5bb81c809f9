/*
 * Finds the sprite for an input action in three steps: the current control scheme gives a device,
 * the action gives its control path on that device, and a table leads from the path to a field of
 * the icon set in use. ControlsChanged updates the gamepad type that selects the set, then tells
 * the listeners.
 */
#include "game/Pointer/GlyphRepository.h"

#include <array>

#include "engine/Graphics/Sprite.h"
#include "engine/Input/ControlSchemes.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "game/Pointer/VirtualMouseHandler.h"

namespace UI::Input {

using namespace Engine;
using Pointer::VirtualMouseHandler;

namespace {

// Ties a control path to the picture's name on a sheet and to the field that holds it, so that
// reading and searching share one table.
struct Glyph {
    std::string_view controlPath;
    const char* spriteName;
    GamepadIcons::Icon GamepadIcons::* icon;
};

constexpr auto Glyphs = std::to_array<Glyph>({
    {"buttonSouth", "south", &GamepadIcons::buttonSouth},
    {"buttonNorth", "north", &GamepadIcons::buttonNorth},
    {"buttonEast", "east", &GamepadIcons::buttonEast},
    {"buttonWest", "west", &GamepadIcons::buttonWest},
    {"start", "start", &GamepadIcons::startButton},
    {"select", "select", &GamepadIcons::selectButton},
    {"leftTrigger", "left-trigger", &GamepadIcons::leftTrigger},
    {"rightTrigger", "right-trigger", &GamepadIcons::rightTrigger},
    {"leftShoulder", "left-shoulder", &GamepadIcons::leftShoulder},
    {"rightShoulder", "right-shoulder", &GamepadIcons::rightShoulder},
    {"dpad", "dpad", &GamepadIcons::dpad},
    {"dpad/up", "dpad-up", &GamepadIcons::dpadUp},
    {"dpad/down", "dpad-down", &GamepadIcons::dpadDown},
    {"dpad/left", "dpad-left", &GamepadIcons::dpadLeft},
    {"dpad/right", "dpad-right", &GamepadIcons::dpadRight},
    {"leftStick", "left-stick", &GamepadIcons::leftStick},
    {"rightStick", "right-stick", &GamepadIcons::rightStick},
    {"leftStickPress", "left-stick-press", &GamepadIcons::leftStickPress},
    {"rightStickPress", "right-stick-press", &GamepadIcons::rightStickPress},
    {"touchpadButton", "touch-pad", &GamepadIcons::touchPadButton},
});

}  // namespace

void GamepadIcons::Read(const Node& sheet, Reader& reader) {
    // A sheet given as "pads" yields the name "pads/south" for buttonSouth.
    for (const Glyph& glyph : Glyphs)
        reader.Read(Node(sheet.Text() + "/" + glyph.spriteName).At(sheet.GetPlace()), this->*glyph.icon);
}

Ref<Sprite> GamepadIcons::GetSprite(std::string_view controlPath) const {
    for (const Glyph& glyph : Glyphs) {
        // The whole path must match: "dpad/up" does not fall back on "dpad".
        if (glyph.controlPath == controlPath) return this->*glyph.icon;
    }
    return nullptr;
}

void GlyphRepository::Describe(Fields& fields) {
    fields.Required("schemes", _schemes);
    fields.Required("xbox", Xbox);
    fields.Required("playstation", Playstation);
    fields.Required("switch", Switch);
    fields.Required("steamDeck", SteamDeck);
    fields.Required("steamController", SteamController);
}

const GamepadIcons& GlyphRepository::CurrentIcons() const {
    switch (_gamepadType) {
        case GamepadType::Playstation:
            return Playstation;
        case GamepadType::Switch:
            return Switch;
        case GamepadType::SteamController:
            return SteamController;
        case GamepadType::SteamDeck:
            return SteamDeck;
        // Generic, the type before any detection, has no case and so gets the Xbox set.
        default:
            return Xbox;
    }
}

Ref<Sprite> GlyphRepository::GetSprite(const InputAction& inputAction) const {
    const std::optional<Device> device = _schemes->DeviceOf(VirtualMouseHandler::CurrentControlScheme());
    // A scheme without a device gives null, as does a path that the table lacks.
    return device ? CurrentIcons().GetSprite(inputAction.ControlPath(*device)) : nullptr;
}

void GlyphRepository::ControlsChanged() {
    // With a mouse in use, the last known type is kept for the return to the gamepad.
    if (!VirtualMouseHandler::IsMouse()) _gamepadType = _baseInputDetect.GetGamepadType();
    // Fired for the mouse too, since GlyphImage hides on this signal; the type is set first
    // because that listener asks for its sprite at once.
    GamepadTypeUpdated.Fire();
}

}  // namespace UI::Input
