/*
 * Passes a button's clicks on to an event, both bound through fields, so such a button needs no
 * class of its own.
 */
#include "game/UI/ButtonFireAction.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"

namespace UI {

void ButtonFireAction::Describe(Engine::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("action", _action);
}

void ButtonFireAction::OnStart() {
    _button->Clicked.Register(this, &ButtonFireAction::FireAction);
}

}  // namespace UI
