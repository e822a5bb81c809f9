/*
 * Runs the end-of-level screen from its appearance to the choice of what to load. ShowPopup
 * activates it, starts its sound and music, picks the buttons and announces the transition's
 * start. StartCountUp, bound by name in Describe, sets the score bar counting, and the bar's
 * ScoreFinished signal then starts the result animation, the delayed handover of input and the
 * characters. The buttons pass the choice on to BusSceneManagement; Hide fades the popup out and
 * deactivates it.
 */
#include "game/UI/LevelEnd/LevelEndedPopup.h"

#include <utility>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Motion/Animator.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/CanvasGroup.h"
#include "game/Audio/MusicSingleton.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Levels/SelectedLevel.h"
#include "game/People/BaseDresser.h"
#include "game/UI/BusSceneManagement.h"
#include "game/UI/LevelEnd/LevelEndScoreFill.h"

namespace UI::LevelEnd {
namespace {

// Unscaled seconds between the end of the count and the event that the transition has finished.
constexpr float TimeToReadResult = 0.75F;
constexpr float TimeToReadNewCity = 2.5F;

}  // namespace

void LevelEndedPopup::Describe(Engine::Fields& fields) {
    UIMenu::Describe(fields);
    fields.Required("nextLevelButton", _nextLevelButton);
    fields.Required("restartButton", _restartButton);
    fields.Required("levelSelectButton", _levelSelectButton);
    fields.Required("currentScore", _currentScore);
    fields.Required("maxScore", _maxScore);
    fields.Required("levelEndScoreFill", _levelEndScoreFill);
    fields.Required("selectedLevel", _selectedLevel);
    fields.Required("animator", _animator);
    fields.Required("levelConfiguration", _levelConfiguration);
    fields.Required("appearSound", _appearSound);
    fields.Optional("alexis", _alexis);
    fields.Optional("alexisDialog", _alexisDialog);
    fields.Optional("nat", _nat);
    fields.Optional("natDialog", _natDialog);
    fields.Optional("epilogueLevel", _epilogueLevel);
    fields.Optional("appearDelay", _appearDelay);
    fields.Optional("characterDelay", _characterDelay);
    fields.Required("transitionStarted", _transitionStarted);
    fields.Required("transitionFinished", _transitionFinished);
    fields.Required("newCityUnlocked", _newCityUnlocked);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("fadeOutTime", _fadeOutTime);
    fields.Optional("lastLevel", _lastLevel);
    fields.Method("StartCountUp", this, &LevelEndedPopup::StartCountUp);
}

void LevelEndedPopup::OnCreate() {
    _nextLevelButton->Clicked.Register(this, &LevelEndedPopup::NextLevel);
    _restartButton->Clicked.Register(this, &LevelEndedPopup::RestartGame);
    _levelSelectButton->Clicked.Register(this, &LevelEndedPopup::LevelSelectButton);
    _levelEndScoreFill->ScoreFinished.Register(this, &LevelEndedPopup::ScoreFinished);
}

void LevelEndedPopup::OnDisable() {
    // Clears the flag and runs the menu's own OnDisable only if ShowPopup came before, so
    // disabling a popup that was never shown skips it.
    if (std::exchange(_isShown, false)) UIMenu::OnDisable();
}

void LevelEndedPopup::ShowPopup() {
    _isShown = true;
    Owner().SetActive(true);
    _appearSound->Play();
    Audio::MusicSingleton::Get()->SwapToLevelComplete();
    ChooseButtons();
    if (_alexis) HideCharacters();
    // Carries the same id as the finishing event in WaitForTimeAndEnableInput, so a listener can
    // pair the two.
    _transitionStarted->Fire(InstanceId());
}

// True only for a level that is neither its city's last regular one nor an epilogue, and whose
// successor exists and has a scene.
bool LevelEndedPopup::LeadsToNextLevel() const {
    const Levels::LevelConfiguration& catalogue = _levelConfiguration->CurrentConfiguration();
    const int cityId = _selectedLevel->Value()->CityId();
    const int levelId = _selectedLevel->Value()->ID();
    // The way to another town leads over the map.
    if (catalogue.IsLastLevelWithoutEpiloguesInCity(cityId, levelId)) return false;
    if (catalogue.IsEpilogueLevel(cityId, levelId)) return false;
    const auto next = catalogue.GetNextLevelData(cityId, levelId);
    return next && next->HasScene();
}

void LevelEndedPopup::ChooseButtons() {
    if (!LeadsToNextLevel()) {
        _nextLevelButton->Owner().SetActive(false);
        // With the next-level button hidden, the level-select button becomes the default object.
        _defaultObject = _levelSelectButton->Owner();
    }
    if (_lastLevel) {
        _restartButton->Owner().SetActive(false);
        _levelSelectButton->Owner().SetActive(false);
    }
}

// ShowPopup tests only `_alexis`, yet all four references are used here, so these optional fields
// have to be set together.
void LevelEndedPopup::HideCharacters() {
    _alexis->Owner().SetActive(false);
    _alexisDialog->SetActive(false);
    _nat->Owner().SetActive(false);
    _natDialog->SetActive(false);
}

void LevelEndedPopup::StartCountUp() {
    _levelEndScoreFill->ScoreUp();
}

void LevelEndedPopup::ScoreFinished() {
    // Only an exact match with the maximum counts as perfect.
    _animator->SetTrigger(_currentScore->Value() == _maxScore->Value() ? Perfect : Regular);
    // Both routines run side by side, so input doesn't wait for the characters' dialogue.
    StartRoutine(WaitForTimeAndEnableInput());
    if (_alexis) StartRoutine(ShowCharacters());
}

Engine::Routine LevelEndedPopup::WaitForTimeAndEnableInput() {
    // Unscaled waiting goes on even when the time scale is 0.
    co_await Engine::UnscaledSeconds{_newCityUnlocked->Value() ? TimeToReadNewCity : TimeToReadResult};
    _transitionFinished->Fire(InstanceId());
    FireUIOpenedMenu();
    AnimationEnded.Fire();
}

Engine::Routine LevelEndedPopup::ShowCharacters() {
    co_await ShowCharacter(_nat, _natDialog);
    co_await Engine::UnscaledSeconds{_characterDelay};
    // After an epilogue level only the first character appears.
    if (!_selectedLevel->Value()->EpilogueLevel()) co_await ShowCharacter(_alexis, _alexisDialog);
}

// The references are taken by value, so the routine's frame keeps its own copies across the waits.
Engine::Routine LevelEndedPopup::ShowCharacter(Engine::Ref<Engine::Animator> character,
                                               Engine::Ref<Engine::SceneObject> speech) const {
    character->Owner().SetActive(true);
    character->Owner().GetComponent<People::BaseDresser>()->SetFaceState(People::FaceState::TalkHappy_D);
    // Lets the frame of the activation end before the animator gets its trigger.
    co_await Engine::EndOfFrame{};
    character->SetTrigger(_placedHash);
    co_await Engine::UnscaledSeconds{_appearDelay};
    speech->SetActive(true);
}

void LevelEndedPopup::NextLevel() {
    BusSceneManagement::Instance()->LoadNextLevel();
}

void LevelEndedPopup::RestartGame() {
    BusSceneManagement::Instance()->LoadLevel(_selectedLevel->Value());
    Engine::Log::Info("RESTART");
}

void LevelEndedPopup::LevelSelectButton() {
    BusSceneManagement::Instance()->LoadLevelMenu();
    // Returns to normal speed, whatever scale was set before.
    Engine::Time::SetScale(1);
}

void LevelEndedPopup::Hide() {
    using Engine::CanvasGroup;
    // The object stays active until the fade has ended, as deactivating it earlier would cut the
    // fade short.
    Engine::Tweens::To(*_canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, _fadeOutTime)
        .OnComplete(this, &LevelEndedPopup::DisablePopup);
}

void LevelEndedPopup::DisablePopup() {
    Owner().SetActive(false);
}

}  // namespace UI::LevelEnd
