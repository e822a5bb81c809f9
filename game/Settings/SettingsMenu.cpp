/*
 * Runs the settings screen, from its sliding pages and tabs to saving, resetting and undoing the
 * settings. OnEnable takes a snapshot of the live values, from which ResetChanges restores, and
 * OnDisable saves whatever is live by then. Pages change through SwapMenu, which starts four
 * tweens and leaves _currentMenu as it was until SwapComplete. Restoring defaults and clearing
 * progress ask through _settingsPopup first and do their work in its callback. While that popup is
 * shown, GoBack and the left and right page actions do nothing.
 */
#include "game/Settings/SettingsMenu.h"

#include "engine/Input/InputAction.h"
#include "engine/Motion/Animator.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/CanvasGroup.h"
#include "game/Audio/AudioSettings.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/Platforms/PlatformHolder.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Settings/ResolutionTrigger.h"
#include "game/Settings/SettingsPage.h"
#include "game/Settings/SettingsPopup.h"
#include "game/UI/BusSceneManagement.h"
#include "game/UI/PauseMenu.h"
#include "game/Utils/TweenKillerService.h"

namespace Settings {
namespace {

namespace Screen = Engine::Screen;
using Engine::CanvasGroup;
using Engine::RectTransform;
using Levels::SaveData::SaveSystem;
using Levels::SaveData::SettingsSaveData;

constexpr float DefaultVolume = 0.5F;

// GetNavigation's result is edited and set back, so the button's other directions stay as they
// are. A missing neighbour clears the side, which keeps it from pointing into a page that has been
// left.
void Link(Engine::Button& button, Engine::Ref<Engine::Selectable> Engine::Navigation::* side,
          const Engine::SceneObject* neighbour) {
    Engine::Navigation navigation = button.GetNavigation();
    navigation.*side = neighbour ? neighbour->GetComponent<Engine::Selectable>() : nullptr;
    button.SetNavigation(navigation);
}

}  // namespace

void SettingsMenu::Describe(Engine::Fields& fields) {
    UIMenu::Describe(fields);
    fields.Required("audioSettings", _audioSettings);
    fields.Required("localizationUtility", _localizationUtility);
    fields.Required("cursorAssist", _cursorAssist);
    fields.Required("tapToHold", _tapToHold);
    fields.Required("rumbleEnabled", _rumbleEnabled);
    fields.Required("showConfirmPopup", _showConfirmPopup);
    fields.Required("postProcessingEnabled", _postProcessingEnabled);
    fields.Required("cursorSpeed", _cursorSpeed);
    fields.Required("scoreMultiplayer", _scoreMultiplayer);
    fields.Required("complainChance", _complainChance);
    fields.Required("restoreButton", _restoreButton);
    fields.Required("resetProgressButton", _resetProgressButton);
    fields.Required("confirmButton", _confirmButton);
    fields.Required("settingsPopup", _settingsPopup);
    fields.Optional("moveToSide", _moveToSide);
    fields.Optional("duration", _duration);
    fields.Required("gameplayButton", _gameplayButton);
    fields.Required("videoButton", _videoButton);
    fields.Required("audioButton", _audioButton);
    fields.Required("controlsButton", _controlsButton);
    fields.Required("menus", _menus);
    fields.Required("leftPageActionReference", _leftPageActionReference);
    fields.Required("rightPageActionReference", _rightPageActionReference);
    fields.Required("transitionStarted", _transitionStarted);
    fields.Required("transitionFinished", _transitionFinished);
    fields.Optional("goBackAction", _goBackAction);
    fields.Required("currentLevelConfiguration", _currentLevelConfiguration);
    fields.Method("GoBack", this, &SettingsMenu::GoBack);
    fields.Method("ResetChanges", this, &SettingsMenu::ResetChanges);
}

void SettingsMenu::OnEnable() {
    UIMenu::OnEnable();
    // These values must be read before the player can change anything, since ResetChanges returns
    // to them.
    _originalGraphicSettings = LiveGraphics();
    _originalSettings = LiveSettings();
    _originalFullScreenMode = Screen::Mode();
    _originalWidth = Screen::Width();
    _originalHeight = Screen::Height();

    HighlightTab(_currentMenu, true);
    _leftPageActionReference->Performed.Register(this, &SettingsMenu::GoLeft);
    _rightPageActionReference->Performed.Register(this, &SettingsMenu::GoRight);
    StartRoutine(FocusPageAfterFrame());
}

void SettingsMenu::OnStart() {
    _restoreButton->Clicked.Register(this, &SettingsMenu::ResetDefaults);
    _gameplayButton->Clicked.Register(this, &SettingsMenu::GoToGameplay);
    _videoButton->Clicked.Register(this, &SettingsMenu::GoToVideo);
    _audioButton->Clicked.Register(this, &SettingsMenu::GoToAudio);
    _controlsButton->Clicked.Register(this, &SettingsMenu::GoToControls);
    _postProcessingEnabled->ValueChanged()->Register(this, &SettingsMenu::PostProcessingChanged);
    _resetProgressButton->Clicked.Register(this, &SettingsMenu::ResetProgressPressed);
    // SlidePage measures from this resting place for all pages, so it has to be read before a swap
    // moves the gameplay page.
    _defaultAnchoredPosition = RectTransform::Of(Page(GameplayPage).Owner()).AnchoredPosition();
    LinkButtonsToPage();
}

void SettingsMenu::OnDisable() {
    // Quitting because the picture became too slow must not save it that way.
    if (_postProcessingOnTrial) DisablePostProcessing();
    SaveCurrentSettings();
    // LiveGraphics counts vsync as enabled only at exactly 1, so a count of 2 would be saved as
    // off unless it is lowered before the save.
    if (Screen::VSyncCount() > 1) Screen::SetVSyncCount(1);
    SaveSystem::TrySaveData(LiveGraphics(), SaveSystem::GraphicsFile);

    UIMenu::OnDisable();
    _leftPageActionReference->Performed.UnRegister(this);
    _rightPageActionReference->Performed.UnRegister(this);
}

bool SettingsMenu::IsShown() const {
    return Owner().IsActiveInHierarchy();
}

void SettingsMenu::GoBack() {
    if (!_settingsPopup->IsShown()) _goBackAction.Fire();
}

void SettingsMenu::SaveCurrentSettings() const {
    SaveSystem::TrySaveData(LiveSettings(), SaveSystem::SettingsFile);
}

SettingsSaveData SettingsMenu::LiveSettings() const {
    SettingsSaveData live;
    live.Audio = {.MasterVolume = _audioSettings->GetMasterVolume(),
                  .MusicVolume = _audioSettings->GetMusicVolume(),
                  .FXVolume = _audioSettings->GetFXVolume(),
                  .GibberishVolume = _audioSettings->GetGibberishVolume()};
    live.SavedLanguage = _localizationUtility->GetCurrentLanguage();
    live.Controls = {.CursorAssist = _cursorAssist->Value(),
                     .CursorSpeed = _cursorSpeed->Value(),
                     .TapToHold = _tapToHold->Value(),
                     .RumbleEnabled = _rumbleEnabled->Value(),
                     .ShowConfirmPopup = _showConfirmPopup->Value()};
    live.Gameplay = {.ScoreMultiplayer = _scoreMultiplayer->Value(), .ComplainChance = _complainChance->Value()};
    return live;
}

// No frame limit counts as unlimited only with vsync off: NoFrameLimit at a vsync count of 1 gives
// VsyncEnabled true and UnlimitedFPS false.
Levels::GraphicsSaveData SettingsMenu::LiveGraphics() const {
    return {.VsyncEnabled = Screen::VSyncCount() == 1,
            .FPSLimit = Screen::TargetFrameRate(),
            .UnlimitedFPS = Screen::TargetFrameRate() == Screen::NoFrameLimit && Screen::VSyncCount() == 0,
            .PostProcessing = _postProcessingEnabled->Value()};
}

Engine::Button& SettingsMenu::GetButtonForIndex(int index) const {
    switch (index) {
        case VideoPage:
            return *_videoButton;
        case AudioPage:
            return *_audioButton;
        case ControlsPage:
            return *_controlsButton;
        // Every index without a case of its own lands on the gameplay tab, GameplayPage included.
        default:
            return *_gameplayButton;
    }
}

void SettingsMenu::GoLeft() {
    // Adding PageCount() first keeps the remainder from going negative: with four pages, page 0
    // gives (0 + 4 - 1) % 4 = 3, the last one.
    if (!_settingsPopup->IsShown()) SwapMenuRight((_currentMenu + PageCount() - 1) % PageCount());
}

void SettingsMenu::GoRight() {
    if (!_settingsPopup->IsShown()) SwapMenuLeft((_currentMenu + 1) % PageCount());
}

void SettingsMenu::GoToPage(int next) {
    if (next < _currentMenu) SwapMenuRight(next);
    if (next > _currentMenu) SwapMenuLeft(next);
}

// The new page travels from side * _moveToSide to the resting place while the old one leaves by
// the same distance the other way. With side 1 and a distance of 100, they go from 100 to 0 and
// from 0 to -100.
void SettingsMenu::SwapMenu(int next, float side) {
    _transitionStarted->Fire(InstanceId());
    for (int index = 0; index < PageCount(); ++index) {
        HighlightTab(index, index == next);
        // Both pages stay active during the slide; a page left over from an interrupted swap is
        // switched off here.
        Page(index).Owner().SetActive(index == next || index == _currentMenu);
    }
    for (const Engine::Tween& tween :
         {_nextMenuMovementTween, _nextMenuFadeTween, _currentMenuMovementTween, _currentMenuFadeTween}) {
        // Tweens of an unfinished swap would go on driving the same positions and alphas as the
        // new ones, and its completion would still set _currentMenu.
        Utils::TweenKillerService::SafeKill(tween);
    }
    _nextMenuMovementTween = SlidePage(Page(next), side * _moveToSide, 0);
    _nextMenuFadeTween = FadePage(Page(next), 0, 1);
    _currentMenuMovementTween = SlidePage(Page(_currentMenu), 0, -side * _moveToSide);
    // All four tweens last _duration, so one completion is enough to end the swap.
    _currentMenuFadeTween = FadePage(Page(_currentMenu), 1, 0).OnComplete(this, [this, next] { SwapComplete(next); });
}

Engine::Tween SettingsMenu::SlidePage(SettingsPage& page, float fromOffset, float toOffset) const {
    RectTransform& rectangle = RectTransform::Of(page.Owner());
    // The start is applied at once, so the page does not appear at its old position before the
    // tween's first step. Only x is animated; y stays at its default.
    rectangle.SetAnchoredPosition(_defaultAnchoredPosition + Engine::Vector2{fromOffset, 0});
    return Engine::Tweens::ToX(rectangle, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                               _defaultAnchoredPosition.x + toOffset, _duration)
        .SetUnscaledTime();
}

Engine::Tween SettingsMenu::FadePage(SettingsPage& page, float from, float to) const {
    CanvasGroup& group = page.CanvasGroup();
    group.SetAlpha(from);
    // Unscaled time keeps the fade running while the game's time is stopped.
    return Engine::Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, _duration).SetUnscaledTime();
}

void SettingsMenu::SwapComplete(int next) {
    _transitionFinished->Fire(InstanceId());
    // The old page is switched off while _currentMenu still names it; linking and focusing come
    // afterwards because they read the new value.
    Page(_currentMenu).Owner().SetActive(false);
    _currentMenu = next;
    LinkButtonsToPage();
    FocusPage();
}

SettingsPage& SettingsMenu::Page(int index) const {
    return *_menus.at(static_cast<std::size_t>(index));
}

void SettingsMenu::HighlightTab(int index, bool selected) const {
    GetButtonForIndex(index).Owner().GetComponent<Engine::Animator>()->SetBool("Select", selected);
}

void SettingsMenu::LinkButtonsToPage() {
    // Down from the confirm button enters the page at its default button, and up from the restore
    // button enters it at its default last button. The links have to be renewed after each swap.
    Link(*_confirmButton, &Engine::Navigation::down, Page(_currentMenu).DefaultButton());
    Link(*_restoreButton, &Engine::Navigation::up, Page(_currentMenu).DefaultLastButton());
}

void SettingsMenu::FocusPage() {
    SetLastSelectedObject(Page(_currentMenu).DefaultButton());
    SelectButton();
}

Engine::Routine SettingsMenu::FocusPageAfterFrame() {
    co_await Engine::EndOfFrame{};
    FocusPage();
}

void SettingsMenu::ResetDefaults() {
    // Nothing changes until the popup's callback runs DoReset; declining has no callback, since
    // nothing needs undoing.
    _settingsPopup->ShowPopup("Settings.PopupReset", [this] { DoReset(); }, nullptr, false);
}

void SettingsMenu::DoReset() {
    const auto& platform = Platforms::PlatformHolder::Current();
    Screen::SetResolution(Screen::SystemSize(), Engine::FullScreenMode::FullScreenWindow);
    _audioSettings->SetMasterVolume(DefaultVolume);
    _audioSettings->SetMusicVolume(DefaultVolume);
    _audioSettings->SetFXVolume(DefaultVolume);
    _audioSettings->SetGibberishVolume(DefaultVolume);
    _cursorAssist->Reset();
    _cursorSpeed->Reset();
    // Tap to hold, post-processing, frame limit, vsync and language depend on the platform, so
    // they are fetched from it instead of using Reset.
    _tapToHold->SetValue(platform.GetDefaultTapToHold());
    _scoreMultiplayer->Reset();
    _complainChance->Reset();
    _rumbleEnabled->Reset();
    _showConfirmPopup->Reset();
    _postProcessingEnabled->SetValue(platform.GetDefaultPostProcessing());
    Screen::SetTargetFrameRate(platform.GetDefaultFPSLimit());
    Screen::SetVSyncCount(platform.GetDefaultVsync() ? 1 : 0);
    _localizationUtility->SetLanguage(platform.GetPlatformLanguage());
    ResolutionTrigger::TriggerResolutionChanged();
}

void SettingsMenu::ResetChanges() {
    const SettingsSaveData& original = _originalSettings;
    Screen::SetResolution({_originalWidth, _originalHeight}, _originalFullScreenMode);
    // LiveSettings fills Audio, Controls and Gameplay each time, so a snapshot from OnEnable holds
    // all three and the later reads need no check.
    _audioSettings->SetMasterVolume(original.Audio.value().MasterVolume);
    _audioSettings->SetMusicVolume(original.Audio->MusicVolume);
    _audioSettings->SetFXVolume(original.Audio->FXVolume);
    _cursorAssist->SetValue(original.Controls->CursorAssist);
    _cursorSpeed->SetValue(original.Controls->CursorSpeed);
    _tapToHold->SetValue(original.Controls->TapToHold);
    _scoreMultiplayer->SetValue(original.Gameplay->ScoreMultiplayer);
    _complainChance->SetValue(original.Gameplay->ComplainChance);
    _localizationUtility->SetLanguage(original.SavedLanguage);
    _rumbleEnabled->SetValue(original.Controls->RumbleEnabled);
    _goBackAction.Fire();
}

void SettingsMenu::ResetProgressPressed() {
    _settingsPopup->ShowPopup("Settings.ResetProgressPopup", [this] { ResetProgress(); }, nullptr, false);
}

void SettingsMenu::ResetProgress() {
    Levels::LevelConfiguration& catalogue = _currentLevelConfiguration->CurrentConfiguration();
    catalogue.Reset();
    // Saving right after the reset replaces the stored progress too, before the main menu is
    // loaded.
    catalogue.SaveProgress();
    UI::BusSceneManagement::Instance()->LoadMainMenu();
    UI::PauseMenu::ResumeGame();
}

void SettingsMenu::PostProcessingChanged(bool enabled) {
    // The flag is set before the early return, so switching the effect off also ends the trial.
    // While it is true, closing the menu counts as a refusal.
    _postProcessingOnTrial = enabled;
    if (!enabled) return;
    _settingsPopup->ShowPopup(
        "Settings.PostprocessingPopup", [this] { ConfirmAction(); }, [this] { DisablePostProcessing(); }, true);
}

void SettingsMenu::DisablePostProcessing() {
    // Setting the variable notifies PostProcessingChanged, which clears the trial flag.
    _postProcessingEnabled->SetValue(false);
}

}  // namespace Settings
