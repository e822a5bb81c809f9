#pragma once

#include "engine/Motion/Tween.h"
#include "game/UI/LevelEnd/IShowPopup.h"
#include "game/UI/UIMenu.h"

namespace Engine {
class Button;
}
namespace Levels {
class CurrentLevelConfiguration;
class SelectedLevel;
}  // namespace Levels
namespace Settings {
class SettingsMenu;
class SettingsPopup;
}  // namespace Settings

namespace UI {

/// Stops the game's clock, its sounds and the rumble, and offers the ways on: back into the level, into the
/// settings, or out of the level.
class PauseMenu : public UIMenu, public LevelEnd::IShowPopup {
public:
    /// The menu has closed and the level goes on.
    Engine::Signal<> PopupHidden;

    void Describe(Engine::Fields& fields) override;

    void ShowPopup() override;
    /// Also while the settings stand in its place.
    bool IsShown() const override;
    /// Goes back one step: from the settings to this menu, from this menu to the level.
    void HidePopup();

    /// Sets the clock, the sounds and the rumble going again; for every way out of a pause.
    static void ResumeGame();

protected:
    void OnEnable() override {}
    void OnStart() override;

private:
    void LevelSelectButton();
    void MainMenuButton();
    void RestartGame();
    void DoRestart();
    void GoToSettingsMenu();
    void GoBackFromSettingsMenu();

    void GoUp(Engine::SceneObject& active, Engine::SceneObject& next, IShowPopup& showPopup);
    void GoDown(Engine::SceneObject& active, Engine::SceneObject& next, IShowPopup& showPopup);
    void Slide(Engine::SceneObject& active, Engine::SceneObject& next, IShowPopup& showPopup, float rise, float delay);
    void OnMovementFinished(IShowPopup& showPopup);

    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _levelSelectButton;
    Engine::Ref<Engine::Button> _resumeButton;
    Engine::Ref<Engine::Button> _mainMenu;
    Engine::Ref<Engine::Button> _settingsMenuButton;
    Engine::Ref<Levels::SelectedLevel> _selectedLevel;
    Engine::Ref<Settings::SettingsMenu> _settingsMenu;
    float _menuDistance = 2000;
    float _time = 1.1F;
    float _delay = 0.1F;
    Engine::Ease _tweenEase = Engine::Ease::OutQuint;
    Engine::Ref<Events::IntEvent> _transitionStarted;
    Engine::Ref<Events::IntEvent> _transitionFinished;
    Engine::Ref<Levels::CurrentLevelConfiguration> _currentLevelConfiguration;
    Engine::Ref<Settings::SettingsPopup> _settingsPopup;

    Engine::Tween _tweener1;
    Engine::Tween _tweener2;
};

}  // namespace UI
