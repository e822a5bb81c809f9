/*
 * Decides when the pause menu and the level's result may appear, and prepares the canvas they
 * share. Both requests arrive as events and end in WaitToShow, which takes the blurred picture,
 * waits and opens the popup. _pausesOnTheirWay and _resultHasItsTurn keep the two apart: the
 * result waits until no pause menu is open or coming, and once it has its turn, pause requests are
 * dropped. When the result's animation has ended, the credits follow if a credits menu is set.
 */
#include "game/UI/LevelEnd/ShowLevelEndPopup.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Canvas.h"
#include "game/Rendering/BlurRenderer.h"
#include "game/UI/BusSceneManagement.h"
#include "game/UI/Credits/CreditsMenu.h"
#include "game/UI/LevelEnd/LevelEndedPopup.h"
#include "game/UI/PauseMenu.h"

namespace UI {
namespace {

// This many frames must end between the request for a picture and the canvas being enabled, so
// that the popup does not cover the game too early.
constexpr int FramesToCapture = 3;

}  // namespace

void ShowLevelEndPopup::Describe(Engine::Fields& fields) {
    fields.Required("levelEndedPopup", _levelEndedPopup);
    fields.Required("pauseMenu", _pauseMenu);
    fields.Required("levelEndedEvent", _levelEndedEvent);
    fields.Required("blurRenderer", _blurRenderer);
    fields.Required("canvas", _canvas);
    fields.Required("openPauseMenu", _openPauseMenu);
    fields.Optional("showEndPopupDelay", _showEndPopupDelay);
    fields.Optional("showCreditsDelay", _showCreditsDelay);
    fields.Optional("creditsMenu", _creditsMenu);
}

void ShowLevelEndPopup::OnStart() {
    _levelEndedEvent->Register(this, &ShowLevelEndPopup::ShowPopup);
    _openPauseMenu->Register(this, &ShowLevelEndPopup::OpenPauseMenu);
    _pauseMenu->PopupHidden.Register(this, &ShowLevelEndPopup::PauseHidden);
    _levelEndedPopup->AnimationEnded.Register(this, &ShowLevelEndPopup::LevelEndMenuAnimationEnded);
    _levelEndedPopup->Owner().SetActive(false);
}

void ShowLevelEndPopup::ShowPopup() {
    StartRoutine(WaitToShowEndPopup());
}

Engine::Routine ShowLevelEndPopup::WaitToShowEndPopup() {
    co_await Engine::Seconds{_showEndPopupDelay};
    // The popup locks the input until it has counted on the game's clock, which a pause would stop for good.
    co_await Engine::Until([this] { return _pausesOnTheirWay == 0 && !_pauseMenu->IsShown(); });
    if (BusSceneManagement::IsLeavingScene()) co_return;
    // No await stands between the check for pauses and this line, so a pause request cannot slip
    // in while the picture for the result is being taken.
    _resultHasItsTurn = true;
    co_await WaitToShow(*_levelEndedPopup);
}

void ShowLevelEndPopup::LevelEndMenuAnimationEnded() {
    if (_creditsMenu) StartRoutine(WaitToShowCredits());
}

Engine::Routine ShowLevelEndPopup::WaitToShowCredits() {
    co_await Engine::Seconds{_showCreditsDelay};
    _levelEndedPopup->Hide();
    _creditsMenu->ShowWithFadeIn();
}

void ShowLevelEndPopup::OpenPauseMenu() {
    if (_resultHasItsTurn) return;
    if (_pauseMenu->IsShown()) {
        _pauseMenu->HidePopup();
    } else {
        StartRoutine(WaitToShowPauseMenu());
    }
}

Engine::Routine ShowLevelEndPopup::WaitToShowPauseMenu() {
    // During the capture frames the pause menu has not been opened yet, so IsShown alone would let
    // the result start. The count covers that gap.
    ++_pausesOnTheirWay;
    co_await WaitToShow(*_pauseMenu);
    --_pausesOnTheirWay;
}

void ShowLevelEndPopup::PauseHidden() {
    _canvas->SetEnabled(false);
}

Engine::Routine ShowLevelEndPopup::WaitToShow(LevelEnd::IShowPopup& popup) {
    _blurRenderer->Screenshot();
    for (int frame = 0; frame < FramesToCapture; ++frame) co_await Engine::EndOfFrame{};
    _canvas->SetEnabled(true);
    popup.ShowPopup();
}

}  // namespace UI
