/*
 * Opens and closes the pause, slides between the pause panel and the settings, and leads out of
 * the level. ShowPopup stops the clock, the sounds and the rumble, and ResumeGame releases those
 * three, so each way out has to call it. HidePopup peels off one layer at a time: the settings,
 * then the restart question, then the pause itself. The slides run on unscaled time because the
 * clock stands still meanwhile.
 */
#include "game/UI/PauseMenu.h"

#include "engine/Audio/AudioListener.h"
#include "engine/Core/Time.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Levels/SelectedLevel.h"
#include "game/Pointer/Rumble.h"
#include "game/Settings/SettingsMenu.h"
#include "game/Settings/SettingsPopup.h"
#include "game/UI/BusSceneManagement.h"
#include "game/UI/PressButtonWithInputAction.h"
#include "game/Utils/TweenKillerService.h"

namespace UI {

using Engine::RectTransform;
using Engine::SceneObject;

void PauseMenu::Describe(Engine::Fields& fields) {
    UIMenu::Describe(fields);
    fields.Required("restartButton", _restartButton);
    fields.Required("levelSelectButton", _levelSelectButton);
    fields.Required("resumeButton", _resumeButton);
    fields.Required("mainMenu", _mainMenu);
    fields.Required("settingsMenuButton", _settingsMenuButton);
    fields.Required("selectedLevel", _selectedLevel);
    fields.Required("settingsMenu", _settingsMenu);
    fields.Optional("menuDistance", _menuDistance);
    fields.Optional("time", _time);
    fields.Optional("delay", _delay);
    fields.Optional("tweenEase", _tweenEase);
    fields.Required("transitionStarted", _transitionStarted);
    fields.Required("transitionFinished", _transitionFinished);
    fields.Required("currentLevelConfiguration", _currentLevelConfiguration);
    fields.Required("settingsPopup", _settingsPopup);
    fields.Method("GoBackFromSettingsMenu", this, &PauseMenu::GoBackFromSettingsMenu);
}

// Also runs when the slide back from the settings ends, with the game already paused, so each step
// here must bear being repeated.
void PauseMenu::ShowPopup() {
    // A second request can still be on its way when the player leaves, and nothing in the next scene would end it.
    if (BusSceneManagement::IsLeavingScene()) return;
    Engine::Time::SetScale(0);
    Engine::AudioListener::SetPaused(true);
    Owner().SetActive(true);
    FireUIOpenedMenu();
    if (const auto rumble = Pointer::Rumble::Instance()) rumble->PauseRumble();
}

// The slide to the settings ends by deactivating this panel, so its own state alone would report
// the pause as over.
bool PauseMenu::IsShown() const {
    return Owner().IsActiveInHierarchy() || _settingsMenu->IsShown();
}

void PauseMenu::HidePopup() {
    if (_settingsMenu->IsShown()) {
        // The key that pauses also closes a dropdown's list, and must not do both.
        if (BackButtonPressButtonWithInputAction::CanGoBack()) _settingsMenu->GoBack();
        // Returns even when going back was refused: the level must not resume behind open
        // settings.
        return;
    }
    // Left open over a running level, the question would keep the pointer from the passengers.
    if (_settingsPopup->IsShown()) return _settingsPopup->CancelPressed();
    // The game runs again and the panel is gone before PopupHidden fires, so listeners find the
    // pause fully over.
    ResumeGame();
    Owner().SetActive(false);
    PopupHidden.Fire();
}

void PauseMenu::ResumeGame() {
    if (const auto rumble = Pointer::Rumble::Instance()) rumble->ResumeRumble();
    // Sets the scale to 1 whatever it was before the pause; no earlier value is kept.
    Engine::Time::SetScale(1);
    Engine::AudioListener::SetPaused(false);
}

void PauseMenu::OnStart() {
    _resumeButton->Clicked.Register(this, &PauseMenu::HidePopup);
    _levelSelectButton->Clicked.Register(this, &PauseMenu::LevelSelectButton);
    _restartButton->Clicked.Register(this, &PauseMenu::RestartGame);
    _mainMenu->Clicked.Register(this, &PauseMenu::MainMenuButton);
    _settingsMenuButton->Clicked.Register(this, &PauseMenu::GoToSettingsMenu);
}

void PauseMenu::LevelSelectButton() {
    BusSceneManagement::Instance()->LoadLevelMenu();
    // Clock and listener belong to the whole engine and not to this scene, so without this they
    // would stay stopped after the load.
    ResumeGame();
}

void PauseMenu::MainMenuButton() {
    BusSceneManagement::Instance()->LoadMainMenu();
    ResumeGame();
}

void PauseMenu::RestartGame() {
    // The restart travels as a callback, so nothing is reset until the popup calls it.
    _settingsPopup->ShowPopup([this] { DoRestart(); }, nullptr);
}

// The order matters: the level's mid-progress data is reset first, so that the save that follows
// records the reset, and then the same level is loaded again.
void PauseMenu::DoRestart() {
    _selectedLevel->Value()->ResetMidProgressData();
    _currentLevelConfiguration->CurrentConfiguration().SaveProgress();
    BusSceneManagement::Instance()->LoadLevel(_selectedLevel->Value());
    ResumeGame();
}

void PauseMenu::GoToSettingsMenu() {
    GoUp(Owner(), _settingsMenu->Owner(), *_settingsMenu);
}

// Passes this menu as the popup, so the slide ends in ShowPopup and announces the pause menu as
// opened again.
void PauseMenu::GoBackFromSettingsMenu() {
    GoDown(_settingsMenu->Owner(), Owner(), *this);
}

// By default the next panel starts at y = -2000 and the active one ends at y = 2000, after a delay
// of 0.1.
void PauseMenu::GoUp(SceneObject& active, SceneObject& next, IShowPopup& showPopup) {
    Slide(active, next, showPopup, _menuDistance, _delay);
}

// The negative rise swaps the sides: the next panel starts at y = 2000 and the active one ends at
// y = -2000. Without a delay the way back takes 1.1, where the way in takes 1.2.
void PauseMenu::GoDown(SceneObject& active, SceneObject& next, IShowPopup& showPopup) {
    Slide(active, next, showPopup, -_menuDistance, 0);
}

void PauseMenu::Slide(SceneObject& active, SceneObject& next, IShowPopup& showPopup, float rise, float delay) {
    // Unscaled time is essential: at a time scale of 0 an ordinary tween would never advance, and
    // the settings would not arrive.
    const auto slideTo = [&](SceneObject& panel, float y) {
        return Engine::Tweens::ToY(RectTransform::Of(panel), &RectTransform::AnchoredPosition,
                                   &RectTransform::SetAnchoredPosition, y, _time)
            .SetEase(_tweenEase)
            .SetDelay(delay)
            .SetUnscaledTime();
    };
    Utils::TweenKillerService::SafeKill(_tweener1);
    Utils::TweenKillerService::SafeKill(_tweener2);

    next.SetActive(true);
    // The tween changes y alone, so x has to be put right here.
    RectTransform::Of(next).SetAnchoredPosition({0, -rise});
    // The popup is held by reference until the tween completes and must live that long.
    _tweener1 = slideTo(next, 0).OnComplete(this, [this, &showPopup] { OnMovementFinished(showPopup); });
    _tweener2 = slideTo(active, rise).OnComplete(this, [&active] { active.SetActive(false); });
    _transitionStarted->Fire(InstanceId());
}

void PauseMenu::OnMovementFinished(IShowPopup& showPopup) {
    showPopup.ShowPopup();
    _transitionFinished->Fire(InstanceId());
}

}  // namespace UI
