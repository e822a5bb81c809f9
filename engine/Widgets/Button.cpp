/*
 * Brings clicks, confirmations and, if asked for, the cancel event together in OnSubmit, so that
 * the same check of active and interactable guards them all.
 */
#include "engine/Widgets/Button.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/EventSystem.h"

namespace Engine {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("onClick", Clicked);
    fields.Optional("answersCancel", _answersCancel);
}

void Button::OnSubmit() {
    if (IsActiveAndEnabled() && IsInteractable()) Clicked.Fire();
}

void Button::OnCreate() {
    EventSystem* events = EventSystem::Current();
    if (_answersCancel && events) events->Cancelled.Register(this, &Button::OnSubmit);
}

}  // namespace Engine
