#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Widgets/PointerListener.h"

namespace Engine {

/// Lets content answer pointer events with calls.
class EventTrigger : public Component, public PointerListener {
public:
    void Describe(Fields& fields) override;

    void OnPointerEnter() override { _enter.Fire(); }
    void OnPointerExit() override { _exit.Fire(); }
    void OnPointerDown() override { _down.Fire(); }
    void OnPointerUp() override { _up.Fire(); }

private:
    Signal<> _enter;
    Signal<> _exit;
    Signal<> _down;
    Signal<> _up;
};

}  // namespace Engine
