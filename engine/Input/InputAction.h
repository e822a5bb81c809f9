#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Core/Node.h"
#include "engine/Core/Signal.h"
#include "engine/Input/InputBinding.h"
#include "engine/Input/InputInteraction.h"
#include "engine/Scene/Asset.h"

namespace Engine {

/// Something the player can do, whatever the device. Its signals fire at the start of a frame.
class InputAction final : public Asset {
public:
    Signal<> Started;
    Signal<> Performed;
    Signal<> Canceled;

    void Describe(Fields& fields) override;

    /// The value of the strongest binding, or zero while input is off. An action bound to positions always answers,
    /// with that of the pointer in use.
    Vector2 Value() const;
    bool IsPressed() const { return _pressed; }
    bool WasPressedThisFrame() const;

    /// The path of the first control bound on this device, such as "buttonSouth"; empty when there is none.
    std::string_view ControlPath(Device device) const;

protected:
    void OnEnable() override;

private:
    friend class InputSystem;
    friend class InteractionContext;

    bool IsPosition() const;
    bool Uses(Control control) const;
    void UpdatePressed();
    void Process(std::optional<Control> changed);
    void CheckTimer();
    void Cancel();
    void EndGesture();

    std::vector<InputBinding> _bindings;
    Node _interactionName;

    std::unique_ptr<InputInteraction> _interaction;
    InputPhase _phase = InputPhase::Waiting;
    std::optional<double> _timeout;
    bool _pressed = false;
    std::optional<int> _pressedFrame;
};

}  // namespace Engine
