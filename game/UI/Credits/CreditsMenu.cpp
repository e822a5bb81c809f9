/*
 * Runs the credits screen as a chain of callbacks: the end of the fade starts the roll, the end of
 * the roll brings up the dialog and the button, and a click on the button loads the level menu.
 * ShowPopup enters the chain at the roll and skips the fade. Without a _natBaseDresser the chain
 * stops when the roll ends.
 */
#include "game/UI/Credits/CreditsMenu.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/CanvasGroup.h"
#include "game/People/BaseDresser.h"
#include "game/UI/BusSceneManagement.h"
#include "game/UI/Credits/CreditsRoll.h"

namespace UI::Credits {

using Engine::CanvasGroup;

void CreditsMenu::Describe(Engine::Fields& fields) {
    UIMenu::Describe(fields);
    fields.Required("creditsRoll", _creditsRoll);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("fadeInTime", _fadeInTime);
    fields.Optional("dialog", _dialog);
    fields.Optional("natBaseDresser", _natBaseDresser);
    fields.Optional("fakeButton", _fakeButton);
}

void CreditsMenu::OnStart() {
    _creditsRoll->AnimationEnded.Register(this, &CreditsMenu::ShowNatsDialog);
    if (!_fakeButton) return;
    _fakeButton->Clicked.Register(this, &CreditsMenu::GoToLevelMenu);
    // Hidden until ShowNatsDialog, so the roll can't be left through it early.
    _fakeButton->Owner().SetActive(false);
}

bool CreditsMenu::IsShown() const {
    return Owner().IsActiveInHierarchy();
}

void CreditsMenu::ShowPopup() {
    _creditsRoll->PlayCreditsAnimation();
    if (_natBaseDresser) _natBaseDresser->SetFaceState(People::FaceState::Happy_D);
}

void CreditsMenu::ShowWithFadeIn() {
    // Alpha goes to zero before the object is activated, otherwise the screen could flash up
    // opaque before the tween's first step.
    _canvasGroup->SetAlpha(0);
    Owner().SetActive(true);
    Engine::Tweens::To(*_canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, _fadeInTime)
        .OnComplete(this, &CreditsMenu::ShowPopup);
}

void CreditsMenu::ShowNatsDialog() {
    if (!_natBaseDresser) return;
    _fakeButton->Owner().SetActive(true);
    _dialog->SetActive(true);
    _natBaseDresser->SetFaceState(People::FaceState::TalkHappy_D);
    // Until now the screen had no button to take the focus.
    SelectButton();
}

void CreditsMenu::GoToLevelMenu() {
    _fakeButton->Owner().SetActive(false);
    BusSceneManagement::Instance()->LoadLevelMenu();
}

}  // namespace UI::Credits
