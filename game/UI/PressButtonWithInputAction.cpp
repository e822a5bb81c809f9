/*
 * Turns a performed input action into a click on a button for as long as the component is enabled.
 * The variant for going back also consults one flag shared by its instances.
 */
#include "game/UI/PressButtonWithInputAction.h"

#include "engine/Core/Global.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"

namespace UI {
namespace {

// Starts as true, so going back works before anyone has set it.
struct BackState {
    bool canGoBack = true;
};

}  // namespace

void PressButtonWithInputAction::Describe(Engine::Fields& fields) {
    fields.Required("actionReference", _actionReference);
    fields.Required("button", _button);
}

void PressButtonWithInputAction::OnEnable() {
    _actionReference->Performed.Register(this, &PressButtonWithInputAction::ActionCalled);
}

void PressButtonWithInputAction::OnDisable() {
    _actionReference->Performed.UnRegister(this);
}

// Fires the signal of a real click, so the button's listeners need no second path.
void PressButtonWithInputAction::ActionCalled() {
    if (_button->IsInteractable()) _button->Clicked.Fire();
}

bool BackButtonPressButtonWithInputAction::CanGoBack() {
    return Engine::Global<BackState>().canGoBack;
}

void BackButtonPressButtonWithInputAction::SetCanGoBack(bool canGoBack) {
    Engine::Global<BackState>().canGoBack = canGoBack;
}

// Clears a block left over from an earlier screen, which would otherwise hold here too.
void BackButtonPressButtonWithInputAction::OnEnable() {
    SetCanGoBack(true);
    PressButtonWithInputAction::OnEnable();
}

void BackButtonPressButtonWithInputAction::ActionCalled() {
    if (CanGoBack()) PressButtonWithInputAction::ActionCalled();
}

}  // namespace UI
