/*
 * Runs the panels of the menu scene: picks the one that is open at the start, then slides between
 * the title, the level map, the settings and the credits. The navigation handlers name a leaving
 * panel, an entering panel and the popup to show, and a direction method turns this into an entry
 * offset for Slide. When the entering panel arrives, OnMovementFinished shows its popup. All
 * slides share two tween handles, so a new slide first kills what is left of the last.
 */
#include "game/UI/Menu/MainMenu.h"

#include "engine/App/Application.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/RectTransform.h"
#include "game/Audio/FXSingleton.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Render/OverrideColorAssetLevelMenu.h"
#include "game/Settings/SettingsMenu.h"
#include "game/UI/Credits/CreditsMenu.h"
#include "game/UI/LevelSelect/LevelMenu.h"
#include "game/UI/Menu/MenuSelector.h"
#include "game/Utils/TweenKillerService.h"

namespace UI::Menu {

using Engine::RectTransform;

void MainMenu::Describe(Engine::Fields& fields) {
    UIMenu::Describe(fields);
    fields.Required("levelMenu", _levelMenu);
    fields.Optional("demoLevelMenu", _demoLevelMenu);
    fields.Required("settingsMenu", _settingsMenu);
    fields.Required("creditsMenu", _creditsMenu);
    fields.Required("transitionStarted", _transitionStarted);
    fields.Required("transitionFinished", _transitionFinished);
    fields.Required("levelMenuButton", _levelMenuButton);
    fields.Required("settingsMenuButton", _settingsMenuButton);
    fields.Required("creditsMenuButton", _creditsMenuButton);
    fields.Required("quitButton", _quitButton);
    fields.Optional("menuDistance", _menuDistance);
    fields.Optional("menuDistanceCredits", _menuDistanceCredits);
    fields.Optional("time", _time);
    fields.Optional("delay", _delay);
    fields.Optional("tweenEase", _tweenEase);
    fields.Required("currentLevelConfiguration", _currentLevelConfiguration);
    fields.Method("GoBackFromLevelMenu", this, &MainMenu::GoBackFromLevelMenu);
    fields.Method("GoBackFromSettingsMenu", this, &MainMenu::GoBackFromSettingsMenu);
    fields.Method("GoBackFromCreditsMenu", this, &MainMenu::GoBackFromCreditsMenu);
}

bool MainMenu::IsShown() const {
    return Owner().IsActiveInHierarchy();
}

LevelSelect::LevelMenu& MainMenu::_currentLevelMenu() const {
    return *_levelMenu;
}

void MainMenu::OnStart() {
    _levelMenuButton->Clicked.Register(this, &MainMenu::GoToLevelMenu);
    _settingsMenuButton->Clicked.Register(this, &MainMenu::GoToSettingsMenu);
    _creditsMenuButton->Clicked.Register(this, &MainMenu::GoToCreditsMenu);
    _quitButton->Clicked.Register(this, &MainMenu::Quit);
    // The routine may deactivate this panel, which would end it if it ran here.
    Audio::FXSingleton::Get()->StartRoutine(WaitFrameAndShow(this));
}

// Works in three steps, a frame apart: prepare the panel, show it, reset the choice. The menu can
// be destroyed during a wait, so it is tested again after each one that leads to its use.
Engine::Routine MainMenu::WaitFrameAndShow(Engine::Ref<MainMenu> menu) {
    co_await Engine::EndOfFrame{};
    // Kept in a local so that both steps act on the same choice. The names are compared by
    // content, and whatever differs from MainMenuName opens the map.
    const bool onMap = MENU_TO_LOAD() != MainMenuName;
    if (menu) menu->PrepareOpeningPanel(onMap);
    co_await Engine::EndOfFrame{};
    if (menu) onMap ? menu->_currentLevelMenu().ShowPopup() : menu->ShowPopup();
    co_await Engine::EndOfFrame{};
    // Back to the default, so that the next visit opens on the title unless someone asks for the
    // map again. This happens even if the menu is gone.
    MENU_TO_LOAD() = MainMenuName;
}

// Activating the map here, a frame before its ShowPopup, lets it choose its page first. On the
// title the map has not set the town colours, so they are set here, by town id where the map uses
// an index.
void MainMenu::PrepareOpeningPanel(bool onMap) {
    if (onMap) {
        Owner().SetActive(false);
        RectTransform::Of(_currentLevelMenu().Owner()).SetAnchoredPosition({});
        _currentLevelMenu().Owner().SetActive(true);
    } else {
        const int lastCity = _currentLevelConfiguration->CurrentConfiguration().LastCityPressed();
        Render::OverrideColorAssetLevelMenu::GetInstance()->SetColorCityById(lastCity);
    }
}

// The level menu is passed twice because it is both a component to move and a popup to show, and
// Slide takes these as separate types.
void MainMenu::GoToLevelMenu() {
    GoDown(*this, _currentLevelMenu(), _currentLevelMenu());
}

// The ways back use the opposite direction of the way in, so the panels retrace their path: the
// map came from y = 1080 and leaves to y = 1080.
void MainMenu::GoBackFromLevelMenu() {
    GoUp(_currentLevelMenu(), *this, *this);
}

void MainMenu::GoToSettingsMenu() {
    GoUp(*this, *_settingsMenu, *_settingsMenu);
}

void MainMenu::GoBackFromSettingsMenu() {
    GoDown(*_settingsMenu, *this, *this);
}

void MainMenu::GoToCreditsMenu() {
    GoLeft(*this, *_creditsMenu, *_creditsMenu);
}

void MainMenu::GoBackFromCreditsMenu() {
    GoRight(*_creditsMenu, *this, *this);
}

void MainMenu::Quit() {
    Engine::Application::RequestQuit();
}

// With the default distance the next panel starts at y = -1080 and the active one ends at y =
// 1080.
void MainMenu::GoUp(Panel& active, Panel& next, IShowPopup& showPopup) {
    Slide(active, next, showPopup, {0, -_menuDistance});
}

void MainMenu::GoDown(Panel& active, Panel& next, IShowPopup& showPopup) {
    Slide(active, next, showPopup, {0, _menuDistance});
}

// Sideways slides have their own distance: by default the next panel starts at x = -900 and the
// active one ends at x = 900.
void MainMenu::GoLeft(Panel& active, Panel& next, IShowPopup& showPopup) {
    Slide(active, next, showPopup, {-_menuDistanceCredits, 0});
}

void MainMenu::GoRight(Panel& active, Panel& next, IShowPopup& showPopup) {
    Slide(active, next, showPopup, {_menuDistanceCredits, 0});
}

void MainMenu::Slide(Panel& active, Panel& next, IShowPopup& showPopup, Engine::Vector2 entry) {
    _transitionStarted->Fire(InstanceId());
    // Both are stopped before anything is placed, or a leftover tween would go on moving a panel
    // that this slide positions.
    Utils::TweenKillerService::SafeKill(_tweener1);
    Utils::TweenKillerService::SafeKill(_tweener2);
    next.Owner().SetActive(true);
    RectTransform::Of(next.Owner()).SetAnchoredPosition(entry);
    // The popup is captured by reference and used when the movement ends, so it has to outlive the
    // tween.
    _tweener1 = SlideTo(next, {}).OnComplete(this, [this, &showPopup] { OnMovementFinished(showPopup); });
    // The leaving panel stays active until it has reached its far position, otherwise it would
    // vanish at the start of the slide.
    _tweener2 = SlideTo(active, -entry).OnComplete(&active, [&active] { active.Owner().SetActive(false); });
}

Engine::Tween MainMenu::SlideTo(Panel& panel, Engine::Vector2 position) const {
    return Engine::Tweens::To(RectTransform::Of(panel.Owner()), &RectTransform::AnchoredPosition,
                              &RectTransform::SetAnchoredPosition, position, _time)
        .SetEase(_tweenEase)
        .SetDelay(_delay);
}

// The popup is shown before the event fires, so listeners to the end of the transition find the
// panel already opened.
void MainMenu::OnMovementFinished(IShowPopup& showPopup) {
    showPopup.ShowPopup();
    _transitionFinished->Fire(InstanceId());
}

}  // namespace UI::Menu
