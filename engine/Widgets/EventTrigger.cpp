/*
 * Passes pointer events on to signals set up in content. While enabled, an optional input action
 * drives the same down and up handlers as the pointer.
 */
#include "engine/Widgets/EventTrigger.h"

#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"

namespace Engine {

void EventTrigger::Describe(Fields& fields) {
    fields.Optional("action", _action);
    fields.Optional("onEnter", _enter);
    fields.Optional("onExit", _exit);
    fields.Optional("onDown", _down);
    fields.Optional("onUp", _up);
}

void EventTrigger::OnEnable() {
    // Without an action, only real pointer events fire the signals.
    if (!_action) return;
    _action->Performed.Register(this, &EventTrigger::OnPointerDown);
    _action->Canceled.Register(this, &EventTrigger::OnPointerUp);
}

void EventTrigger::OnDisable() {
    if (!_action) return;
    _action->Performed.UnRegister(this);
    _action->Canceled.UnRegister(this);
}

}  // namespace Engine
