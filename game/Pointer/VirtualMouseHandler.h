#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Math.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

namespace Engine {
class InputAction;
class PlayerInput;
}  // namespace Engine
namespace Events {
class IntVariable;
}
namespace UI::Input {
class GlyphRepository;
}

namespace Pointer {

/// Keeps track of the control scheme in use, and lets the keyboard or a gamepad's stick push the pointer about.
class VirtualMouseHandler : public Engine::Component {
public:
    Engine::Signal<> ControlChanged;
    Engine::Signal<> StartMoving;
    /// Says whether the stick was pushed hard enough to count as a flick.
    Engine::Signal<bool> StopMoving;

    /// The last scheme applied, in this scene or an earlier one; empty before the first.
    static const std::string& CurrentControlScheme();
    /// The pointer is a real one: a mouse, a finger or a pen.
    static bool IsMouse() { return !IsGamepad(); }
    /// A finger or a pen.
    static bool IsTouch();
    static bool IsKeyboard();
    /// The pointer is steered, by a gamepad or by the keyboard.
    static bool IsGamepad();

    void Describe(Engine::Fields& fields) override;

    /// In screen pixels.
    Engine::Vector2 GetCurrentPosition() const;
    void MoveMouse(Engine::Vector2 position) const;

private:
    static constexpr std::string_view _mouseScheme = "Mouse";
    static constexpr std::string_view _touchScheme = "Touch";
    static constexpr std::string_view _penScheme = "Pen";
    static constexpr std::string_view _keyBoardScheme = "Keyboard";
    static constexpr std::string_view _gamepadScheme = "Gamepad";

    static bool IsSteered(std::string_view scheme) { return scheme == _keyBoardScheme || scheme == _gamepadScheme; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnControlsChanged();
    void ChangeScheme(std::string_view scheme);
    void ApplyScheme(std::string_view scheme);
    bool IsSystemMouseInUse() const;
    void UpdateMotion();

    Engine::Ref<Engine::InputAction> _stickAction;
    Engine::Ref<Engine::InputAction> _pauseMenuAction;
    Engine::Ref<Engine::PlayerInput> _playerInput;
    Engine::Ref<Events::IntVariable> _cursorSpeed;
    float _padding = 50;
    Engine::Ref<UI::Input::GlyphRepository> _glyphRepository;
    Engine::Vector2 _defaultSize{1920, 1080};

    bool _wasMoving = false;
    float _maxJostickValue = 0;
};

}  // namespace Pointer
