#include "game/Pointer/GlyphRepository.h"

#include "engine/Graphics/Sprite.h"
#include "engine/Input/ControlSchemes.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "game/Pointer/VirtualMouseHandler.h"

namespace UI::Input {

using namespace Engine;
using Pointer::VirtualMouseHandler;

namespace {

struct Glyph {
    std::string_view controlPath;
    const char* spriteName;
};

constexpr std::array<Glyph, GamepadIcons::Count> Glyphs{{
    {"buttonSouth", "south"},
    {"buttonNorth", "north"},
    {"buttonEast", "east"},
    {"buttonWest", "west"},
    {"start", "start"},
    {"select", "select"},
    {"leftTrigger", "left-trigger"},
    {"rightTrigger", "right-trigger"},
    {"leftShoulder", "left-shoulder"},
    {"rightShoulder", "right-shoulder"},
    {"dpad", "dpad"},
    {"dpad/up", "dpad-up"},
    {"dpad/down", "dpad-down"},
    {"dpad/left", "dpad-left"},
    {"dpad/right", "dpad-right"},
    {"leftStick", "left-stick"},
    {"rightStick", "right-stick"},
    {"leftStickPress", "left-stick-press"},
    {"rightStickPress", "right-stick-press"},
    {"touchpadButton", "touch-pad"},
}};

}  // namespace

void GamepadIcons::Read(const Node& sheet, Reader& reader) {
    for (std::size_t i = 0; i < Count; ++i)
        reader.Read(Node(sheet.Text() + "/" + Glyphs[i].spriteName).At(sheet.GetPlace()), _sprites[i]);
}

Ref<Sprite> GamepadIcons::GetSprite(std::string_view controlPath) const {
    for (std::size_t i = 0; i < Count; ++i) {
        if (Glyphs[i].controlPath == controlPath) return _sprites[i];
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
        default:
            return Xbox;
    }
}

Ref<Sprite> GlyphRepository::GetSprite(const InputAction& inputAction) const {
    const std::optional<Device> device = _schemes->DeviceOf(VirtualMouseHandler::CurrentControlScheme());
    return device ? CurrentIcons().GetSprite(inputAction.ControlPath(*device)) : nullptr;
}

void GlyphRepository::ControlsChanged() {
    if (!VirtualMouseHandler::IsMouse()) _gamepadType = _baseInputDetect.GetGamepadType();
    GamepadTypeUpdated.Fire();
}

}  // namespace UI::Input
