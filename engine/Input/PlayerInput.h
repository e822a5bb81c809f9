#pragma once

#include <string_view>

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

namespace Engine {

class ControlSchemes;

/// A scene's hold on the player's input. The scheme in use, and whether input is on, outlive the scene.
class PlayerInput final : public Component {
public:
    void Describe(Fields& fields) override;

    std::string_view CurrentControlScheme() const;
    /// Goes over to a scheme without announcing it.
    void SwitchCurrentControlScheme(std::string_view scheme);
    /// The player took up another device. Actions already know what was pressed, but have not yet fired.
    Signal<>& ControlsChanged();

    void ActivateInput();
    /// Cancels what is in progress and silences every action. Pointer positions can still be read.
    void DeactivateInput();
    bool IsInputActive() const;

private:
    Ref<ControlSchemes> _schemes;
};

}  // namespace Engine
