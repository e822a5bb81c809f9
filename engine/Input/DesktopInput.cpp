/*
 * Turns SDL's events into the engine's own input events. `Poll` pumps SDL, passes each waiting
 * event except a request to quit to the `Translator`, and then renews the rumble. The translator
 * queues events on `Input`, and remembers what SDL's events do not tell by themselves: which
 * finger holds which contact, which pads are open and which one is in use. Only one pad counts at
 * a time, and using another one switches to it.
 */
#include "engine/Input/DesktopInput.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/Core/Log.h"
#include "engine/Input/Gamepad.h"
#include "engine/Input/Input.h"
#include "engine/System/Window.h"

namespace Engine {
namespace {

using enum Control;

// Deflections up to this length count as rest, for triggers as well as sticks.
constexpr float DeadZone = 0.2F;
/// Renewed every frame, so the motors stop by themselves if the game ever does.
constexpr Uint32 RumbleMilliseconds = 250;

// clang-format off
// By place rather than by letter, so that WASD is a cross on every layout.
constexpr std::pair<int, Control> Keys[] = {
    {SDL_SCANCODE_UP, KeyUp}, {SDL_SCANCODE_DOWN, KeyDown}, {SDL_SCANCODE_LEFT, KeyLeft},
    {SDL_SCANCODE_RIGHT, KeyRight}, {SDL_SCANCODE_W, KeyW}, {SDL_SCANCODE_A, KeyA}, {SDL_SCANCODE_S, KeyS},
    {SDL_SCANCODE_D, KeyD}, {SDL_SCANCODE_Q, KeyQ}, {SDL_SCANCODE_E, KeyE}, {SDL_SCANCODE_C, KeyC},
    {SDL_SCANCODE_X, KeyX}, {SDL_SCANCODE_P, KeyP}, {SDL_SCANCODE_SPACE, KeySpace}, {SDL_SCANCODE_RETURN, KeyEnter},
    {SDL_SCANCODE_KP_ENTER, KeyEnter}, {SDL_SCANCODE_ESCAPE, KeyEscape}, {SDL_SCANCODE_BACKSPACE, KeyBackspace},
    {SDL_SCANCODE_TAB, KeyTab}, {SDL_SCANCODE_F9, KeyF9}, {SDL_SCANCODE_F10, KeyF10}, {SDL_SCANCODE_F12, KeyF12},
    {SDL_SCANCODE_LSHIFT, KeyShift}};

constexpr std::pair<int, Control> MouseButtons[] = {{SDL_BUTTON_LEFT, MouseLeft}, {SDL_BUTTON_RIGHT, MouseRight}};

// The triggers are missing here because SDL reports them as axes; `ReadAnalogControl` handles
// them.
constexpr std::pair<int, Control> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, ButtonSouth}, {SDL_CONTROLLER_BUTTON_B, ButtonEast},
    {SDL_CONTROLLER_BUTTON_X, ButtonWest}, {SDL_CONTROLLER_BUTTON_Y, ButtonNorth},
    {SDL_CONTROLLER_BUTTON_START, Start}, {SDL_CONTROLLER_BUTTON_BACK, Select},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, LeftShoulder}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, DpadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DpadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DpadRight},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, LeftStickPress}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, RightStickPress},
    {SDL_CONTROLLER_BUTTON_TOUCHPAD, TouchpadButton}};
// clang-format on

void SendButton(Control button, bool pressed) {
    Input::Queue(pressed ? ControlEvent::Press(button) : ControlEvent::Release(button));
}

// A key or button that is not in the table is ignored. Several codes may share a control, as both
// enter keys do.
void SendButton(std::span<const std::pair<int, Control>> table, int code, bool pressed) {
    const auto entry = std::ranges::find(table, code, &std::pair<int, Control>::first);
    if (entry != table.end()) SendButton(entry->second, pressed);
}

float ReadAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / SDL_JOYSTICK_AXIS_MAX;
}

// Stretches the rest of the range, so that values rise from 0 at the edge of the dead zone instead
// of jumping: a length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5. The clamp also holds a corner of
// the stick, which can be longer than 1, to length 1.
Vector2 WithoutDeadZone(Vector2 value) {
    return value.Normalized() * std::clamp((value.Length() - DeadZone) / (1 - DeadZone), 0.0F, 1.0F);
}

// SDL reports one axis at a time, but the dead zone needs the stick's whole direction, so both
// axes are read anew whichever of them moved.
ControlEvent ReadAnalogControl(SDL_GameController* pad, Uint8 movedAxis) {
    const auto stick = [pad](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        // SDL's vertical axis grows downwards, the engine's upwards.
        return WithoutDeadZone({ReadAxis(pad, x), -ReadAxis(pad, y)});
    };
    switch (movedAxis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return {LeftTrigger, WithoutDeadZone({ReadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0})};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return {RightTrigger, WithoutDeadZone({ReadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0})};
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            return {LeftStick, stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY)};
        default:
            return {RightStick, stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY)};
    }
}

GamepadKind KindOf(SDL_GameController* pad) {
    switch (SDL_GameControllerGetType(pad)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return GamepadKind::DualShock;
        default:
            return GamepadKind::Generic;
    }
}

/// SDL reports a pen as one more touch device, which only its name tells apart.
bool IsPen(SDL_TouchID device) {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        // A device without a name cannot be told apart and counts as a touchscreen.
        if (SDL_GetTouchDevice(index) != device || SDL_GetTouchName(index) == nullptr) continue;
        const std::string_view name = SDL_GetTouchName(index);
        // Leaving out the first letter matches the word with a capital or without.
        return name.find("Pen") != name.npos || name.find("tylus") != name.npos;
    }
    return false;
}

// Casting a value outside the range of `Uint16` would be undefined, hence the clamp first. Half
// speed gives 32767.
Uint16 ToMotorSpeed(float speed) {
    return static_cast<Uint16>(std::clamp(speed, 0.0F, 1.0F) * SDL_MAX_UINT16);
}

}  // namespace

// Holds the state that outlasts a single event. It lives exactly as long as the pads may stay
// open, since destroying it closes them.
class DesktopInput::Translator {
public:
    // Keeps only a reference, so the window must outlive the input.
    explicit Translator(const Window& window) : _window(window) {}

    void Translate(const SDL_Event& event);
    void DriveMotors();

private:
    using Pad = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

    /// A finger or pen tip that the game follows.
    struct Contact {
        Control position;
        Control press;
        // Empty while nothing touches; a contact is free exactly then.
        std::optional<SDL_FingerID> finger = {};
    };

    void WindowChanged(const SDL_WindowEvent& event);
    void MouseMoved(const SDL_MouseMotionEvent& motion) const;
    void FingerChanged(const SDL_TouchFingerEvent& event);
    Contact* ContactOf(const SDL_TouchFingerEvent& event);

    void PadAdded(int index);
    void PadRemoved(SDL_JoystickID id);
    void PadAxisMoved(const SDL_ControllerAxisEvent& event);
    void UsePad(SDL_JoystickID id);

    const Window& _window;
    std::array<Contact, 2> _fingers{{{TouchPosition, TouchPress}, {SecondTouchPosition, SecondTouchPress}}};
    std::array<Contact, 1> _pen{{{PenPosition, PenPress}}};
    // The open pads by instance id, which stays the same while a pad is connected. Erasing an
    // entry closes its pad.
    std::map<SDL_JoystickID, Pad> _pads;
    // When set, it is a key of `_pads`; `UsePad` and `PadRemoved` keep it so, and `DriveMotors`
    // relies on it.
    std::optional<SDL_JoystickID> _currentPad;
    // In SDL's milliseconds, to be compared with the timestamps of events.
    Uint32 _windowSettlesAt = 0;
};

void DesktopInput::Translator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return SendButton(Keys, event.key.keysym.scancode, event.key.state == SDL_PRESSED);
        case SDL_WINDOWEVENT:
            return WindowChanged(event.window);
        case SDL_MOUSEMOTION:
            return MouseMoved(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return SendButton(MouseButtons, event.button.button, event.button.state == SDL_PRESSED);
        case SDL_MOUSEWHEEL:
            return Input::Queue(ControlEvent{MouseScroll, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return FingerChanged(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED:
            // For this event alone `which` is a device index; in the other gamepad events it is an
            // instance id.
            return PadAdded(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
            return PadRemoved(event.cdevice.which);
        case SDL_CONTROLLERAXISMOTION:
            return PadAxisMoved(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The switch comes first, so that the change of pad is queued ahead of the button that
            // caused it.
            UsePad(event.cbutton.which);
            return SendButton(PadButtons, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        default:
            return;
    }
}

// Each further move or resize starts the wait again: a last one at 10000 keeps mouse moves suspect
// until 10500.
void DesktopInput::Translator::WindowChanged(const SDL_WindowEvent& event) {
    constexpr Uint32 MillisecondsToSettle = 500;
    if (event.event == SDL_WINDOWEVENT_MOVED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        _windowSettlesAt = event.timestamp + MillisecondsToSettle;
}

void DesktopInput::Translator::MouseMoved(const SDL_MouseMotionEvent& motion) const {
    // A window that shifts under a resting mouse reports a move, which must not take the focus from the keys.
    if (motion.timestamp < _windowSettlesAt && Input::CurrentDevice() != Device::Mouse) return;
    // The window may be gone by the time its event is read.
    SDL_Window* window = SDL_GetWindowFromID(motion.windowID);
    if (window == nullptr) return;
    // The window's own coordinates run downwards, and are coarser than pixels on a dense display.
    Vector2Int points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // A window 800 points wide with 1600 pixels gives 2. The same factor serves the vertical, so a
    // mouse 100 points below the top of a window 600 high lands at pixel 1000.
    const float pixelsPerPoint = static_cast<float>(_window.Size().x) / static_cast<float>(points.x);
    const Vector2 position{static_cast<float>(motion.x), static_cast<float>(points.y - motion.y)};
    Input::Queue(ControlEvent{MousePosition, position * pixelsPerPoint});
}

// SDL gives places as fractions of the window, measured from the top, so the vertical is turned
// over.
void DesktopInput::Translator::FingerChanged(const SDL_TouchFingerEvent& event) {
    Contact* contact = ContactOf(event);
    if (contact == nullptr) return;
    const Vector2Int size = _window.Size();
    const Vector2 position{event.x * static_cast<float>(size.x), (1 - event.y) * static_cast<float>(size.y)};
    // The position goes before the press, so that the press is not paired with the place of an
    // earlier touch.
    Input::Queue(ControlEvent{contact->position, position});
    if (event.type == SDL_FINGERMOTION) return;

    const bool down = event.type == SDL_FINGERDOWN;
    // Lifting the finger frees the contact for the next one that comes down.
    contact->finger = down ? std::optional(event.fingerId) : std::nullopt;
    SendButton(contact->press, down);
}

// A new finger gets the first free contact, and later events find it again by id. With both
// contacts taken a third finger gets none, and its moves and its lifting match nothing either. If
// the first finger lifts while the second stays, the next one down becomes the first again.
DesktopInput::Translator::Contact* DesktopInput::Translator::ContactOf(const SDL_TouchFingerEvent& event) {
    const std::span<Contact> contacts = IsPen(event.touchId) ? std::span<Contact>(_pen) : _fingers;
    const auto contact = std::ranges::find_if(contacts, [&event](const Contact& each) {
        return event.type == SDL_FINGERDOWN ? !each.finger : each.finger == event.fingerId;
    });
    return contact != contacts.end() ? &*contact : nullptr;
}

// A pad that has just been connected is used at once, even if another was in use.
void DesktopInput::Translator::PadAdded(int index) {
    // SDL returns null for a pad it cannot open, and then no trace of it is kept.
    Pad pad(SDL_GameControllerOpen(index), SDL_GameControllerClose);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    _pads.insert_or_assign(id, std::move(pad));
    UsePad(id);
}

void DesktopInput::Translator::PadRemoved(SDL_JoystickID id) {
    _pads.erase(id);
    // Losing a pad that was not in use changes nothing for the game.
    if (_currentPad != id) return;
    // Must be cleared before `UsePad` picks a replacement, as the old id no longer has an entry.
    _currentPad.reset();
    Input::Queue(GamepadEvent{});
    // Falls back to the open pad with the lowest id.
    if (!_pads.empty()) UsePad(_pads.begin()->first);
}

void DesktopInput::Translator::PadAxisMoved(const SDL_ControllerAxisEvent& event) {
    const auto pad = _pads.find(event.which);
    if (pad == _pads.end()) return;
    const ControlEvent moved = ReadAnalogControl(pad->second.get(), event.axis);
    // A second pad trembling on the table must not take over.
    if (moved.value != Vector2{}) UsePad(event.which);
    // A stick that comes to rest gives zero, which does not switch pads but must still be sent for
    // the one in use, or it would seem held. From other pads it is dropped.
    if (_currentPad == event.which) Input::Queue(moved);
}

// Does nothing for the pad already in use, so the event goes out only on a change, nor for an id
// that was never opened or is already closed.
void DesktopInput::Translator::UsePad(SDL_JoystickID id) {
    if (_currentPad == id || !_pads.contains(id)) return;
    _currentPad = id;
    Input::Queue(GamepadEvent{KindOf(_pads.at(id).get())});
}

// Runs at each poll even if the speeds are unchanged, because a rumble ends by itself after
// `RumbleMilliseconds`. Speeds of zero stop it at once.
void DesktopInput::Translator::DriveMotors() {
    const Gamepad* gamepad = Gamepad::Current();
    if (gamepad == nullptr || !_currentPad) return;
    const MotorSpeeds speeds = gamepad->Motors();
    SDL_GameControllerRumble(_pads.at(*_currentPad).get(), ToMotorSpeed(speeds.low), ToMotorSpeed(speeds.high),
                             RumbleMilliseconds);
}

DesktopInput::DesktopInput(const Window& window) : _translator(std::make_unique<Translator>(window)) {
    // Buttons are bound by where they sit, whatever letter they carry.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Without the subsystem no pad events come, but keys, mouse and touch do not depend on it, so
    // a warning is enough.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepad support: {0}", SDL_GetError());
}

DesktopInput::~DesktopInput() {
    _translator.reset();  // Its pads must close while the subsystem is still up.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopInput::Poll() {
    // `SDL_PeepEvents` does not gather events itself, so without this the loop would see only
    // those already in the queue.
    SDL_PumpEvents();
    // A request to quit stays in SDL's queue for the window to find.
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT + 1, SDL_LASTEVENT) > 0) _translator->Translate(event);
    // After the events, so that a pad that came or went in this poll is already taken into
    // account.
    _translator->DriveMotors();
}

}  // namespace Engine
