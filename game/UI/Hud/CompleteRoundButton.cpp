/*
 * Works out on every update whether the round may be completed and shows that on the button, the
 * glyph and the warning icon. A click completes the round at once or after a confirmation.
 * ConfirmAction then sets _busStarted, which keeps the button off until _roundStarted clears it.
 */
#include "game/UI/Hud/CompleteRoundButton.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "game/Blocks/SidewalkGridLocator.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/PeopleRepository.h"
#include "game/Pointer/GlyphImage.h"
#include "game/Settings/ConfirmPopup.h"

namespace UI {

void CompleteRoundButton::Describe(Engine::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("completeRound", _completeRound);
    fields.Required("peopleQueue", _peopleQueue);
    fields.Required("movePeopleMode", _movePeopleMode);
    fields.Required("roundStarted", _roundStarted);
    fields.Required("currentStop", _currentStop);
    fields.Required("glyphImage", _glyphImage);
    fields.Required("warningIcon", _warningIcon);
    fields.Required("peopleRepository", _peopleRepository);
    fields.Required("confirmPopup", _confirmPopup);
    fields.Required("showConfirmPopup", _showConfirmPopup);
    fields.Required("isMenuOpen", _isMenuOpen);
    fields.Required("isDialogOpen", _isDialogOpen);
}

void CompleteRoundButton::OnStart() {
    _button->Clicked.Register(this, &CompleteRoundButton::CompleteRound);
    _roundStarted->Register(this, &CompleteRoundButton::RoundStarted);
    _button->SetInteractable(false);
    _glyphImage->SetCanBeEnabled(false);
}

void CompleteRoundButton::OnUpdate() {
    const bool interactable = ButtonInteractable();
    // Button and glyph are written only on a change. OnStart turns both off, so they agree from
    // the beginning.
    if (interactable != _button->IsInteractable()) {
        _button->SetInteractable(interactable);
        _glyphImage->SetCanBeEnabled(interactable);
    }
    _warningEnabled = interactable && !_peopleRepository->EveryoneIsHappy();
    _warningIcon->SetActive(_warningEnabled);
}

bool CompleteRoundButton::ButtonInteractable() const {
    // Completing a stop may open a dialog, and two open dialogs would share one close.
    if (_busStarted || _isDialogOpen->Value()) return false;
    if (_peopleQueue->PeopleInSideWalk() > 0 || _movePeopleMode->IsPersonSelected()) return false;
    // With a maximum of 5 the button can still work at stop 4, but not at 5.
    return _currentStop->Value() != _currentStop->MaxValue();
}

void CompleteRoundButton::CompleteRound() {
    // Tested again because things may have changed since the last update. An open menu blocks the
    // click only here, so it doesn't alter how the button looks.
    if (_isMenuOpen->Value() || !ButtonInteractable()) return;
    Engine::Log::Info("COMPLETE ROUND PRESSED");
    // The popup needs both its setting switched on and somebody unhappy; otherwise the round
    // completes straight away.
    if (!_showConfirmPopup->Value() || _peopleRepository->EveryoneIsHappy()) return ConfirmAction();
    _confirmPopup->ShowPopup([this] { ConfirmAction(); }, {});
}

void CompleteRoundButton::ConfirmAction() {
    _completeRound->Fire();
    _busStarted = true;
}

void CompleteRoundButtonWithGrid::Describe(Engine::Fields& fields) {
    CompleteRoundButton::Describe(fields);
    fields.Required("sidewalkGridLocator", _sidewalkGridLocator);
}

// Both OnUpdate and CompleteRound call this override, so the grid governs the button's look and
// the click alike.
bool CompleteRoundButtonWithGrid::ButtonInteractable() const {
    return CompleteRoundButton::ButtonInteractable() && _sidewalkGridLocator->IsGridParentEmpty();
}

}  // namespace UI
