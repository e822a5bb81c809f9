/*
 * Advances input by one frame, applying queued events one at a time until the queue is empty or
 * the next event has to wait. An event becomes a control's new value, which refreshes the pressed
 * states, may switch the current device, and then lets the actions' interactions fire. Callbacks
 * run in the middle of this and may queue events, load actions or switch input off, so the order
 * of steps matters throughout.
 */
#include "engine/Input/InputSystem.h"

#include <algorithm>

#include "engine/Core/Guard.h"
#include "engine/Input/InputAction.h"
#include "engine/System/Screen.h"

namespace Engine {
namespace {

/// The controls of a finger or a pen, which moves only while it is down.
struct Contact {
    Control position;
    Control delta;
    Control press;
};

constexpr Contact Finger{Control::TouchPosition, Control::TouchDelta, Control::TouchPress};
constexpr Contact PenTip{Control::PenPosition, Control::PenDelta, Control::PenPress};

bool IsPointerButton(Control control) {
    return control == Control::MouseLeft || control == Finger.press || control == PenTip.press;
}

template <class Visit>
void ForEachControl(Visit visit) {
    // Relies on the controls being numbered from 0 without gaps, with `Count` last.
    for (int index = 0; index < static_cast<int>(Control::Count); ++index) visit(static_cast<Control>(index));
}

}  // namespace

InputSystem::InputSystem() {
    // `Write` centres the pointers without firing actions or choosing a current device.
    Write(Control::MousePosition, Screen::Size() / 2);
    Write(Control::VirtualMousePosition, Screen::Size() / 2);
}

void InputSystem::Add(InputAction& action) {
    // A callback may load an action while the list is being walked.
    _newActions.emplace_back(action);
}

template <class Step>
void InputSystem::ForEachAction(Step step) {
    for (const Ref<InputAction>& action : _actions) Guard([&] { step(*action); });
}

void InputSystem::Update() {
    // Merged before any walk begins, so an action loaded by a callback joins in the next update.
    if (!_newActions.empty()) {
        _actions.insert(_actions.end(), _newActions.begin(), _newActions.end());
        _newActions.clear();
        // Actions that share a control fire in the same order whichever scene loaded them first.
        std::ranges::sort(_actions, {}, [](const Ref<InputAction>& action) { return action->Name(); });
    }
    ForgetMotion();
    if (!_active) ForEachAction([](InputAction& action) { action.Cancel(); });

    // Cleared here and not at the end, because `HasPointer` needs it for the rest of the frame.
    _pointerButtonChanged = false;
    const ControlValues atFrameStart = _values;
    // If a press and its release are both queued, the press is applied and the release waits. In
    // the next frame the button is already down at the start, so the release goes through.
    while (!_queue.empty() && !_pointerButtonChanged && !UndoesAPress(_queue.front(), atFrameStart)) {
        const InputEvent event = _queue.front();
        // Removed before it is handled, so that it is gone from the queue by the time callbacks
        // run.
        _queue.pop_front();
        std::visit([this](const auto& typed) { Handle(typed); }, event);
    }
    // Comes after the events, so that a release already queued can end a gesture before its timer
    // does.
    if (_active) ForEachAction([](InputAction& action) { action.CheckTimer(); });
    Guard([this] { AfterUpdate.Fire(); });
}

bool InputSystem::UndoesAPress(const InputEvent& event, const ControlValues& atFrameStart) const {
    const auto* change = std::get_if<ControlEvent>(&event);
    if (!change || KindOf(change->control) != ControlKind::Button || change->value != Vector2{}) return false;
    return atFrameStart[static_cast<size_t>(change->control)] == Vector2{} && Read(change->control) != Vector2{};
}

void InputSystem::ForgetMotion() {
    ForEachControl([this](Control control) {
        if (KindOf(control) == ControlKind::Motion) Write(control, {});
    });
}

void InputSystem::Handle(const ControlEvent& event) {
    const Vector2 before = Read(event.control);
    const bool addsUp = KindOf(event.control) == ControlKind::Motion;
    // Motion adds up within a frame: steps of (3, 0) and (2, 0) make (5, 0). Other controls take
    // the new value as it is.
    const Vector2 after = addsUp ? before + event.value : event.value;
    // A repeated value stops here and neither reaches the actions nor changes the current device.
    if (after == before) return;

    // Set before `Change`, so that callbacks of a finger's lift still find a pointer.
    _pointerButtonChanged = IsPointerButton(event.control);
    Change(event.control, after);
    TrackContact(event.control, after - before);
}

void InputSystem::Handle(const GamepadEvent& event) {
    // Whatever the old pad held down will never report its release.
    ForEachControl([this](Control control) {
        // Going through `Handle` lets actions end their gestures. Controls already at zero are
        // skipped there, and the old pad is still the current one while callbacks run.
        if (DeviceOf(control) == Device::Gamepad) Handle(ControlEvent::Release(control));
    });
    _gamepad = event.kind ? std::optional(Gamepad(*event.kind)) : std::nullopt;
    // The device stays `Gamepad`, so `Change` would not announce the new pad.
    if (_gamepad && _currentDevice == Device::Gamepad) Guard([this] { ControlsChanged.Fire(); });
}

void InputSystem::Change(Control control, Vector2 value) {
    Write(control, value);
    // All pressed states are refreshed before any action fires, so a callback can ask any other
    // action that uses this control.
    ForEachAction([control](InputAction& action) {
        if (action.Uses(control)) action.UpdatePressed();
    });

    // A return to zero does not count as use: letting go of a key after touching the gamepad
    // leaves the gamepad current.
    if (value != Vector2{} && DeviceOf(control) != _currentDevice) {
        _currentDevice = DeviceOf(control);
        Guard([this] { ControlsChanged.Fire(); });
    }

    ForEachAction([this, control](InputAction& action) {
        // `_active` is asked anew for each action, since an earlier callback may have switched
        // input off.
        if (_active && action.Uses(control)) action.Process(control);
    });
}

void InputSystem::TrackContact(Control control, Vector2 step) {
    for (const Contact& contact : {Finger, PenTip}) {
        // A position reported before its press yields no delta, so a finger landing far from its
        // last place causes no jump.
        if (control == contact.position && Read(contact.press) != Vector2{}) Change(contact.delta, step);
    }
}

Device InputSystem::PointerDevice() const {
    const bool steered = _currentDevice == Device::Keyboard || _currentDevice == Device::Gamepad;
    return steered ? Device::VirtualMouse : _currentDevice;
}

bool InputSystem::HasPointer() const {
    switch (PointerDevice()) {
        case Device::Touchscreen:
            // In the frame of the lift the press already reads zero, and only the flag keeps the
            // pointer.
            return _pointerButtonChanged || Read(Finger.press) != Vector2{};
        case Device::Pen:
            return _pointerButtonChanged || Read(PenTip.press) != Vector2{};
        case Device::VirtualMouse:
            return _virtualMouseActive;
        default:
            return true;
    }
}

}  // namespace Engine
