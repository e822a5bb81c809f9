/*
 * Declares the title panel together with the references, distances and timings it needs to move
 * the other panels of the scene. Button handlers choose a direction, the four Go methods turn it
 * into an entry point, and Slide starts a pair of tweens. The title is a popup too, so it can be
 * the target of a slide back.
 */
#pragma once

#include "engine/Motion/Tween.h"
#include "game/UI/LevelEnd/IShowPopup.h"
#include "game/UI/UIMenu.h"

namespace Engine {
class Button;
}

namespace Levels {
class CurrentLevelConfiguration;
}

namespace Settings {
class SettingsMenu;
}

namespace UI::Credits {
class CreditsMenu;
}

namespace UI::LevelSelect {
class LevelMenu;
}

namespace UI::Menu {

/// The title panel, and the director of the menu scene: it slides one panel out and the next one in.
class MainMenu : public UIMenu, public LevelEnd::IShowPopup {
public:
    void ShowPopup() override { FireUIOpenedMenu(); }
    bool IsShown() const override;
    void Describe(Engine::Fields& fields) override;

private:
    using Panel = Engine::Component;

    // Deliberately empty: Slide activates the panel before it moves, and the opening is announced
    // by ShowPopup once it has arrived.
    void OnEnable() override {}
    void OnStart() override;
    LevelSelect::LevelMenu& _currentLevelMenu() const;

    // Static, with a reference it can test, because it runs on another object and may outlast this
    // menu.
    static Engine::Routine WaitFrameAndShow(Engine::Ref<MainMenu> menu);
    void PrepareOpeningPanel(bool onMap);

    void GoToLevelMenu();
    void GoBackFromLevelMenu();
    void GoToSettingsMenu();
    void GoBackFromSettingsMenu();
    void GoToCreditsMenu();
    void GoBackFromCreditsMenu();
    void Quit();

    void GoUp(Panel& active, Panel& next, IShowPopup& showPopup);
    void GoDown(Panel& active, Panel& next, IShowPopup& showPopup);
    void GoLeft(Panel& active, Panel& next, IShowPopup& showPopup);
    void GoRight(Panel& active, Panel& next, IShowPopup& showPopup);
    /// The next panel comes in from `entry`, and the active one leaves by the opposite side.
    void Slide(Panel& active, Panel& next, IShowPopup& showPopup, Engine::Vector2 entry);
    Engine::Tween SlideTo(Panel& panel, Engine::Vector2 position) const;
    void OnMovementFinished(IShowPopup& showPopup);

    Engine::Ref<LevelSelect::LevelMenu> _levelMenu;
    Engine::Ref<LevelSelect::LevelMenu> _demoLevelMenu;
    Engine::Ref<Settings::SettingsMenu> _settingsMenu;
    Engine::Ref<Credits::CreditsMenu> _creditsMenu;
    Engine::Ref<Events::IntEvent> _transitionStarted;
    Engine::Ref<Events::IntEvent> _transitionFinished;
    Engine::Ref<Engine::Button> _levelMenuButton;
    Engine::Ref<Engine::Button> _settingsMenuButton;
    Engine::Ref<Engine::Button> _creditsMenuButton;
    Engine::Ref<Engine::Button> _quitButton;
    float _menuDistance = 1080;
    float _menuDistanceCredits = 900;
    float _time = 1;
    // Both tweens wait this long, so the two panels set off together.
    float _delay = 0.02F;
    Engine::Ease _tweenEase = Engine::Ease::InOutCubic;
    Engine::Ref<Levels::CurrentLevelConfiguration> _currentLevelConfiguration;
    // The first handle belongs to the entering panel and the second to the leaving one; they are
    // kept so that the next slide can stop them.
    Engine::Tween _tweener1;
    Engine::Tween _tweener2;
};

}  // namespace UI::Menu
