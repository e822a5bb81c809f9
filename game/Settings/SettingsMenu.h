/*
 * Declares the settings screen as a row of pages, with `_currentMenu` as the index of the one in
 * view. The tab handlers lead to GoToPage, and the two SwapMenu shorthands differ only in the side
 * they pass on. The `_original` fields hold the state from the opening of the screen, which
 * ResetChanges needs, so they have to be filled before a widget changes anything. Questions go
 * through `_settingsPopup`, and post-processing has a trial flag that lasts until the player
 * confirms.
 */
#pragma once

#include <vector>

#include "engine/Motion/Tween.h"
#include "engine/System/Window.h"
#include "game/Events/Variables.h"
#include "game/Levels/SaveData/GraphicsSaveData.h"
#include "game/Levels/SaveData/SettingsSaveData.h"
#include "game/UI/LevelEnd/IShowPopup.h"
#include "game/UI/UIMenu.h"

namespace Engine {
class Button;
class InputAction;
}  // namespace Engine
namespace Levels {
class CurrentLevelConfiguration;
}
namespace Services::Localization {
class LocalizationUtility;
}

namespace Settings {

// These classes appear here only behind references and Refs, so a declaration is enough. A source
// file that uses their members has to include their headers itself.
class AudioSettings;
class SettingsPage;
class SettingsPopup;

/// The settings screen. Its widgets change the settings at once; it turns the pages, asks before anything drastic,
/// and writes the files when it closes.
class SettingsMenu : public UI::UIMenu, public UI::LevelEnd::IShowPopup {
public:
    void Describe(Engine::Fields& fields) override;

    // Only calls FireUIOpenedMenu, whereas SettingsPopup::ShowPopup switches its object on and
    // leaves that call to the end of its animation.
    void ShowPopup() override { FireUIOpenedMenu(); }
    bool IsShown() const override;
    /// Does nothing while a question waits for its answer.
    void GoBack();
    /// Puts back what was set when the screen opened, and goes back.
    void ResetChanges();
    // Being const, it leaves the `_original` fields alone, so a save does not move the state that
    // ResetChanges goes back to.
    void SaveCurrentSettings() const;

    /// The tab of a page.
    Engine::Button& GetButtonForIndex(int index) const;
    // PageIndex is private, so these two give other classes an index to pass to GetButtonForIndex:
    // 2 for audio and 3 for controls.
    static int GetAudioIndex() { return AudioPage; }
    static int GetControlsIndex() { return ControlsPage; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    // Unscoped, so that the values pass as plain int indexes: gameplay is 0, video 1, audio 2 and
    // controls 3. Reordering them changes what GetAudioIndex and GetControlsIndex return.
    enum PageIndex { GameplayPage, VideoPage, AudioPage, ControlsPage };

    // Returned by value in the same types as the `_original` fields, so a result is a snapshot of
    // its own.
    Levels::SaveData::SettingsSaveData LiveSettings() const;
    Levels::GraphicsSaveData LiveGraphics() const;

    void GoLeft();
    void GoRight();
    void GoToGameplay() { GoToPage(GameplayPage); }
    void GoToVideo() { GoToPage(VideoPage); }
    void GoToAudio() { GoToPage(GetAudioIndex()); }
    void GoToControls() { GoToPage(GetControlsIndex()); }
    void GoToPage(int next);
    // The name tells which way the pages travel, not where the next one waits: -1 brings it in
    // from the left, so it moves right.
    void SwapMenuRight(int next) { SwapMenu(next, -1); }
    void SwapMenuLeft(int next) { SwapMenu(next, 1); }
    /// `side` is where the next page comes from: -1 for the left, 1 for the right.
    void SwapMenu(int next, float side);
    // Both are const and so cannot store the tween in a field; the caller has to keep what they
    // return.
    Engine::Tween SlidePage(SettingsPage& page, float fromOffset, float toOffset) const;
    Engine::Tween FadePage(SettingsPage& page, float from, float to) const;
    void SwapComplete(int next);
    SettingsPage& Page(int index) const;
    // The cast keeps arithmetic with page indexes signed: with no pages, PageCount() - 1 is -1 and
    // not a huge number.
    int PageCount() const { return static_cast<int>(_menus.size()); }
    void HighlightTab(int index, bool selected) const;
    void LinkButtonsToPage();
    void FocusPage();
    Engine::Routine FocusPageAfterFrame();

    void ResetDefaults();
    void DoReset();
    void ResetProgressPressed();
    void ResetProgress();
    void PostProcessingChanged(bool enabled);
    // Only ends the trial; the setting itself stays as it is.
    void ConfirmAction() { _postProcessingOnTrial = false; }
    void DisablePostProcessing();

    Engine::Ref<AudioSettings> _audioSettings;
    Engine::Ref<Services::Localization::LocalizationUtility> _localizationUtility;
    Engine::Ref<Events::BoolVariable> _cursorAssist;
    Engine::Ref<Events::BoolVariable> _tapToHold;
    Engine::Ref<Events::BoolVariable> _rumbleEnabled;
    Engine::Ref<Events::BoolVariable> _showConfirmPopup;
    Engine::Ref<Events::BoolVariable> _postProcessingEnabled;
    Engine::Ref<Events::IntVariable> _cursorSpeed;
    Engine::Ref<Events::FloatVariable> _scoreMultiplayer;
    Engine::Ref<Events::FloatVariable> _complainChance;
    Engine::Ref<Engine::Button> _restoreButton;
    Engine::Ref<Engine::Button> _resetProgressButton;
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<SettingsPopup> _settingsPopup;
    float _moveToSide = 30;
    float _duration = 0.5F;
    Engine::Ref<Engine::Button> _gameplayButton;
    Engine::Ref<Engine::Button> _videoButton;
    Engine::Ref<Engine::Button> _audioButton;
    Engine::Ref<Engine::Button> _controlsButton;
    std::vector<Engine::Ref<SettingsPage>> _menus;
    Engine::Ref<Engine::InputAction> _leftPageActionReference;
    Engine::Ref<Engine::InputAction> _rightPageActionReference;
    Engine::Ref<Events::IntEvent> _transitionStarted;
    Engine::Ref<Events::IntEvent> _transitionFinished;
    Engine::Signal<> _goBackAction;
    Engine::Ref<Levels::CurrentLevelConfiguration> _currentLevelConfiguration;

    Levels::SaveData::SettingsSaveData _originalSettings;
    Levels::GraphicsSaveData _originalGraphicSettings;
    Engine::FullScreenMode _originalFullScreenMode{};
    int _originalWidth = 0;
    int _originalHeight = 0;
    int _currentMenu = GameplayPage;
    Engine::Vector2 _defaultAnchoredPosition;
    // A swap involves two pages, each with a movement and a fade, so there are four handles.
    Engine::Tween _nextMenuMovementTween;
    Engine::Tween _currentMenuMovementTween;
    Engine::Tween _nextMenuFadeTween;
    Engine::Tween _currentMenuFadeTween;
    /// Switched on, but not yet confirmed.
    bool _postProcessingOnTrial = false;
};

}  // namespace Settings
