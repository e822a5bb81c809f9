#pragma once

namespace Platforms::NoPlatform {

/// Tells which family of gamepad the player holds, for the button glyphs.
class BaseInputDetect {
public:
    enum class GamepadType { Generic, Playstation, Switch, SteamController, SteamDeck };

    virtual ~BaseInputDetect() = default;
    virtual GamepadType GetGamepadType() const;
};

}  // namespace Platforms::NoPlatform
