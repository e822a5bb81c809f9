/*
 * Connects input and level events to the mode that moves passengers. OnStart prepares the mode,
 * then registers the listeners. Input signals reach the mode only while CanInteract holds, and
 * OnUpdate runs the mode under the same test. Level events and a cancelled hold skip that test, so
 * cleanup still happens when play is blocked.
 */
#include "game/MovePerson/PersonSelector.h"

#include "engine/Core/Time.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/MovePerson/SeatMarker.h"
#include "game/MovePerson/TouchSelectedAppearAnimation.h"

namespace MovePerson {

using namespace Engine;

void PersonSelector::Describe(Fields& fields) {
    fields.Required("movePeopleMode", _movePeopleMode);
    fields.Required("isDialogOpen", _isDialogOpen);
    fields.Required("isMenuOpen", _isMenuOpen);
    fields.Required("marker", _marker);
    fields.Required("touchSelection", _touchSelection);
    fields.Required("completeRound", _completeRound);
    fields.Required("roundStarted", _roundStarted);
    fields.Required("levelEndedEvent", _levelEndedEvent);
    fields.Required("openPauseMenu", _openPauseMenu);
    fields.Required("startAction", _startAction);
    fields.Required("endAction", _endAction);
    fields.Required("tap", _tap);
    fields.Required("hold", _hold);
    fields.Required("transitionStarted", _transitionStarted);
    fields.Required("transitionFinished", _transitionFinished);
}

// One blocking condition is enough: with a time scale of 0, input is dropped and the mode stands
// still even if no menu or dialog is open.
bool PersonSelector::CanInteract() const {
    return !_isDialogOpen->Value() && Time::Scale() != 0 && !_levelFinished && !_transitioning && !_isMenuOpen->Value();
}

void PersonSelector::OnStart() {
    _marker->Owner().SetActive(false);
    _movePeopleMode->SetMarker(_marker, _touchSelection);
    // Must come before ListenToLevel, whose round handlers use _currentMode without a null test.
    SetNormalMode();
    ListenToInput();
    ListenToLevel();
}

void PersonSelector::OnUpdate() {
    if (CanInteract()) _currentMode->UpdateMode();
}

void PersonSelector::SetNormalMode() {
    // On the first call there is no mode yet, so nothing is unselected.
    if (_currentMode) _currentMode->UnSelectMode();
    _currentMode = _movePeopleMode;
}

void PersonSelector::ListenToInput() {
    Forward(_startAction->Performed, &MovePeopleMode::MouseDown);
    Forward(_endAction->Performed, &MovePeopleMode::MouseUp);
    Forward(_tap->Performed, &MovePeopleMode::Tap);
    Forward(_hold->Started, &MovePeopleMode::HoldMightStart);
    Forward(_hold->Performed, &MovePeopleMode::Hold);
    // A finger that lifts behind a dialog has still lifted.
    _hold->Canceled.Register(this, [this] { _movePeopleMode->HoldFinished(); });
}

void PersonSelector::Forward(Signal<>& signal, void (MovePeopleMode::*input)()) {
    signal.Register(this, [this, input] {
        // Tested when the signal fires, not when it is registered; a blocked input is discarded,
        // not saved for later.
        if (CanInteract()) std::invoke(input, *_movePeopleMode);
    });
}

void PersonSelector::ListenToLevel() {
    _roundStarted->Register(this, [this] { _currentMode->BusStopped(); });
    _completeRound->Register(this, [this] { _currentMode->BusStarted(); });
    _openPauseMenu->Register(this, [this] { _movePeopleMode->ReleasePerson(); });
    _levelEndedEvent->Register(this, &PersonSelector::LevelEnded);
    _transitionStarted->Register(this, &PersonSelector::TransitionStarted);
    _transitionFinished->Register(this, &PersonSelector::TransitionFinished);
    // UnHover ignores the value, so hover feedback goes both when a dialog opens and when it
    // closes; for the menu, only opening counts.
    _isDialogOpen->ValueChanged()->Register(this, &PersonSelector::UnHover);
    _isMenuOpen->ValueChanged()->Register(this, &PersonSelector::MenuOpenChanged);
}

void PersonSelector::LevelEnded() {
    _levelFinished = true;
    UnHover();
}

void PersonSelector::TransitionStarted() {
    _transitioning = true;
    UnHover();
}

void PersonSelector::MenuOpenChanged(bool isOpen) const {
    if (isOpen) UnHover();
}

void PersonSelector::UnHover() const {
    _movePeopleMode->UnHoverPerson();
}

}  // namespace MovePerson
