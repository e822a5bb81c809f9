/*
 * Follows the player's control scheme and moves the pointer by stick or keys. A change reported by
 * PlayerInput is either turned down or goes through ChangeScheme, which carries the position over
 * between the system's mouse and the virtual one, and on to ApplyScheme, which records the name
 * and tells the listeners. The name lives in global state, where the static queries read it. While
 * the component is enabled, UpdateMotion runs after the input updates and reports where a movement
 * starts and stops.
 */
#include "game/Pointer/VirtualMouseHandler.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/Mouse.h"
#include "engine/Input/PlayerInput.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"
#include "game/Events/Variables.h"
#include "game/Pointer/GlyphRepository.h"

namespace Pointer {

using namespace Engine;

namespace {

constexpr float WeakestFlick = 0.1F;

struct SchemeState {
    std::string _previousControlScheme;
};

// With a padding of 50 on a width of 1920, -30 becomes 50 and 1900 becomes 1870. On a screen
// narrower than two paddings the lower limit wins.
float KeepFromEdges(float coordinate, float screenSize, float padding) {
    return std::max(padding, std::min(coordinate, screenSize - padding));
}

}  // namespace

const std::string& VirtualMouseHandler::CurrentControlScheme() {
    return Global<SchemeState>()._previousControlScheme;
}

bool VirtualMouseHandler::IsTouch() {
    return CurrentControlScheme() == _touchScheme || CurrentControlScheme() == _penScheme;
}

bool VirtualMouseHandler::IsKeyboard() {
    return CurrentControlScheme() == _keyBoardScheme;
}

bool VirtualMouseHandler::IsGamepad() {
    return IsSteered(CurrentControlScheme());
}

void VirtualMouseHandler::Describe(Fields& fields) {
    fields.Required("stickAction", _stickAction);
    fields.Required("pauseMenuAction", _pauseMenuAction);
    fields.Required("playerInput", _playerInput);
    fields.Required("cursorSpeed", _cursorSpeed);
    fields.Optional("padding", _padding);
    fields.Required("glyphRepository", _glyphRepository);
    fields.Optional("defaultSize", _defaultSize);
}

void VirtualMouseHandler::OnCreate() {
    // OnDisable drops the motion hook but not this one, since the controls may change while a menu
    // keeps the object inactive.
    _playerInput->ControlsChanged().Register(this, &VirtualMouseHandler::OnControlsChanged);
}

void VirtualMouseHandler::OnEnable() {
    Input::AfterUpdate().Register(this, &VirtualMouseHandler::UpdateMotion);
    VirtualMouse::SetActive(true);
}

void VirtualMouseHandler::OnDisable() {
    Input::AfterUpdate().UnRegister(this);
    VirtualMouse::SetActive(false);
}

void VirtualMouseHandler::OnStart() {
    std::string scheme = CurrentControlScheme();
    Log::Info("CONTROL SCHEME : {0}", scheme);
    // A scheme carried over from an earlier scene wins; PlayerInput is asked only when there is
    // none.
    if (scheme.empty()) {
        scheme = _playerInput->CurrentControlScheme();
        Log::Info("CONTROL SCHEME : {0}", scheme);
    }
    if (IsSteered(scheme)) VirtualMouse::SetPosition(Mouse::Position());
    ApplyScheme(scheme);
}

void VirtualMouseHandler::OnControlsChanged() {
    const std::string_view scheme = _playerInput->CurrentControlScheme();
    Log::Info("CURRENT CONTROL SCHEME {0} // PREVIOUS CONTROL SCHEME {1}", scheme, CurrentControlScheme());
    // With "Mouse" recorded, a press of the pause key that brings "Keyboard" puts "Mouse" back,
    // and ControlChanged does not fire.
    if (IsSteered(scheme) && _pauseMenuAction->WasPressedThisFrame()) {
        // Reaching for the pause key is no change of controls. The input layer must agree, or the pointer would jump
        // and the next key would pass unannounced.
        _playerInput->SwitchCurrentControlScheme(CurrentControlScheme());
    } else if (scheme != CurrentControlScheme()) {
        ChangeScheme(scheme);
    }
    // Told in either case, even when the scheme stayed as it was.
    _glyphRepository->ControlsChanged();
}

void VirtualMouseHandler::ChangeScheme(std::string_view scheme) {
    // A reference to the global name and no copy: it reads as the new scheme once ApplyScheme has
    // run, so the comparisons must come first.
    const std::string& previous = CurrentControlScheme();
    if (scheme == _mouseScheme) {
        Log::Info("CURRENT MOUSE {0}", _mouseScheme);
        // The system's mouse takes over where the virtual one stood. After touch, or with no
        // scheme before, it stays where it is.
        if (!previous.empty() && previous != _touchScheme) Mouse::Warp(VirtualMouse::Position());
    } else if (IsSteered(scheme) && previous == _mouseScheme) {
        VirtualMouse::SetPosition(Mouse::Position());
    }
    ApplyScheme(scheme);
}

void VirtualMouseHandler::ApplyScheme(std::string_view scheme) {
    Mouse::HideCursor();
    // Stored before the signal fires, because listeners such as UIPointerHandler ask IsGamepad at
    // once.
    Global<SchemeState>()._previousControlScheme = scheme;
    ControlChanged.Fire();
}

// Narrower than IsMouse, which is also true for touch and pen; those use the virtual mouse's
// position.
bool VirtualMouseHandler::IsSystemMouseInUse() const {
    return _playerInput->CurrentControlScheme() == _mouseScheme;
}

Vector2 VirtualMouseHandler::GetCurrentPosition() const {
    return IsSystemMouseInUse() ? Mouse::Position() : VirtualMouse::Position();
}

void VirtualMouseHandler::MoveMouse(Vector2 position) const {
    if (IsSystemMouseInUse()) {
        Mouse::Warp(position);
    } else {
        VirtualMouse::SetPosition(position);
    }
}

void VirtualMouseHandler::UpdateMotion() {
    if (IsMouse()) return;
    const Vector2 stick = _stickAction->Value();
    const Vector2 screen = Screen::Size();
    // Scaled by the screen so that crossing it takes equally long at any resolution: a full push
    // at speed 600 for 0.02 seconds moves 12 pixels at 1920 by 1080 and 24 at twice that size.
    // Unscaled time keeps the pointer moving while the game's time stands still.
    const Vector2 step =
        stick * (screen / _defaultSize) * Time::UnscaledDelta() * static_cast<float>(_cursorSpeed->Value());
    if (step == Vector2{}) {
        // The exchange makes this fire once for each movement, on the first update without a step.
        if (std::exchange(_wasMoving, false)) StopMoving.Fire(_maxJostickValue >= WeakestFlick);
        return;
    }

    const Vector2 wanted = GetCurrentPosition() + step;
    MoveMouse({KeepFromEdges(wanted.x, screen.x, _padding), KeepFromEdges(wanted.y, screen.y, _padding)});
    if (!std::exchange(_wasMoving, true)) {
        // Forgets the last movement's peak before this one's first value is recorded below.
        _maxJostickValue = 0;
        StartMoving.Fire();
    }
    _maxJostickValue = std::max(_maxJostickValue, stick.Length());
}

}  // namespace Pointer
