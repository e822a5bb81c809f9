#pragma once

#include <array>
#include <functional>

#include "engine/Input/Control.h"
#include "tests/Support/TestApp.h"

namespace Testing {

/// `Tap` is the mouse as it is used with the tap-to-hold setting on.
enum class InputStyle { Mouse, Tap, Touch, Keyboard, Gamepad };

constexpr auto NamesOf(InputStyle) {
    return std::array{"mouse", "tap", "touch", "keyboard", "gamepad"};
}

/// Plays as a person would: it sees the scene, but acts only through input events. It steps the application until
/// each gesture is done, and throws when one cannot be.
class Player {
public:
    /// A place on the screen, asked for again in every frame because it may be moving.
    using Aim = std::function<Engine::Vector2()>;

    Player(TestApp& app, InputStyle style) : _app(app), _style(style) {}

    static Aim OnScreen(Engine::Vector2 pixel);
    static Aim InWorld(Engine::Vector2 point);
    /// The middle of a widget or of the first collider in it, or else the object's origin; moved by `offset` world
    /// units.
    static Aim At(const Engine::SceneObject& object, Engine::Vector2 offset = {});

    InputStyle Style() const { return _style; }

    /// Picks up the device, so that the game goes over to its control scheme.
    void TakeUp();

    /// Under touch, this moves the finger only while it is down.
    void PointAt(const Aim& aim);
    void Click(const Aim& aim);
    /// In a menu, the keyboard and the gamepad step the focus to the widget and confirm; otherwise it is pointed at.
    void Click(const Engine::SceneObject& widget);
    /// The widget by the end of its path.
    void Click(const std::string& path) { Click(_app.Find(path)); }

    void Grab(const Aim& aim);
    void Drop(const Aim& aim);
    void Drag(const Aim& from, const Aim& to);

    /// Presses and releases a key or a button.
    void Push(Engine::Control button);

private:
    bool IsSteering() const { return _style == InputStyle::Keyboard || _style == InputStyle::Gamepad; }
    Engine::Control PointerButton() const;
    void SetPointerButton(bool down);

    /// Leaves the stick pushed, so that cursor assist cannot step in before the press that follows.
    void Reach(const Aim& aim);
    void Slide(Engine::Control position, const Aim& aim);
    void Steer(const Aim& aim);
    void HoldDirection(Engine::Vector2 direction) const;
    void StepFocusTo(const Engine::SceneObject& widget);

    TestApp& _app;
    InputStyle _style;
};

}  // namespace Testing
