#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Widgets/PointerListener.h"

namespace Engine {

class InputAction;

/// Lets content answer pointer events with calls.
class EventTrigger : public Component, public PointerListener {
public:
    void Describe(Fields& fields) override;

    void OnPointerEnter() override { _enter.Fire(); }
    void OnPointerExit() override { _exit.Fire(); }
    void OnPointerDown() override { _down.Fire(); }
    void OnPointerUp() override { _up.Fire(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Holding this counts as holding the pointer down here.
    Ref<InputAction> _action;
    Signal<> _enter;
    Signal<> _exit;
    Signal<> _down;
    Signal<> _up;
};

}  // namespace Engine
