#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Input/Gamepad.h"
#include "engine/Input/InputEvent.h"

namespace Engine {

class InputAction;

/// The state behind this module's interfaces: the queue, every control's value and the loaded actions.
class InputSystem {
public:
    Signal<> AfterUpdate;
    /// Another device took over. Actions already know what was pressed, but have not yet fired.
    Signal<> ControlsChanged;

    InputSystem();

    void Queue(const InputEvent& event) { _queue.push_back(event); }
    void Update();
    void Add(InputAction& action);

    Vector2 Read(Control control) const { return _values[static_cast<size_t>(control)]; }
    /// Changes a control without counting as the player's doing.
    void Write(Control control, Vector2 value) { _values[static_cast<size_t>(control)] = value; }

    bool IsActive() const { return _active; }
    void SetActive(bool active) { _active = active; }

    Device CurrentDevice() const { return _currentDevice; }
    void SetCurrentDevice(Device device) { _currentDevice = device; }
    /// The device whose position counts as the pointer's.
    Device PointerDevice() const;
    bool HasPointer() const;
    void SetVirtualMouseActive(bool active) { _virtualMouseActive = active; }

    Gamepad* CurrentGamepad() { return _gamepad ? &*_gamepad : nullptr; }

private:
    using ControlValues = std::array<Vector2, static_cast<size_t>(Control::Count)>;

    bool UndoesAPress(const InputEvent& event, const ControlValues& atFrameStart) const;
    void ForgetMotion();
    void Handle(const ControlEvent& event);
    void Handle(const GamepadEvent& event);
    void Change(Control control, Vector2 value);
    void TrackContact(Control control, Vector2 step);
    template <class Step>
    void ForEachAction(Step step);

    std::deque<InputEvent, PoolAllocator<InputEvent>> _queue;
    ControlValues _values{};
    std::vector<Ref<InputAction>> _actions;
    std::vector<Ref<InputAction>> _newActions;
    std::optional<Gamepad> _gamepad;
    Device _currentDevice = Device::Mouse;
    bool _active = true;
    bool _virtualMouseActive = false;
    bool _pointerButtonChanged = false;
};

}  // namespace Engine
