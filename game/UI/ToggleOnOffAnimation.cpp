/*
 * Registers a handler on the toggle at creation, so that later changes of its value reach the
 * animator as triggers.
 */
#include "game/UI/ToggleOnOffAnimation.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Toggle.h"

namespace UI {

void ToggleOnOffAnimation::Describe(Engine::Fields& fields) {
    fields.Required("toggle", _toggle);
    fields.Required("toggleAnimator", _toggleAnimator);
}

void ToggleOnOffAnimation::OnCreate() {
    _toggle->ValueChanged.Register(this, &ToggleOnOffAnimation::PlayToggleAnimation);
}

}  // namespace UI
