/*
 * Declares the menu that tells a level's result. It is both a UIMenu and an IShowPopup, so
 * ShowLevelEndPopup can open it through the same call as the pause menu. Work that spans several
 * frames is written as routines, and the rest as plain methods. AnimationEnded is how the menu
 * reports back: ShowLevelEndPopup waits for that signal before it brings on the credits.
 */
#pragma once

#include "engine/Motion/AnimatorId.h"
#include "game/Events/Variables.h"
#include "game/UI/LevelEnd/IShowPopup.h"
#include "game/UI/UIMenu.h"

namespace Engine {
class Animator;
class AudioSource;
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Levels {
class CurrentLevelConfiguration;
class LevelData;
class SelectedLevel;
}  // namespace Levels

namespace UI {
class LevelEndScoreFill;
}

namespace UI::LevelEnd {

/// Shows a level's result. It holds the input lock until the score is counted, then offers the ways on.
class LevelEndedPopup : public UIMenu, public IShowPopup {
public:
    // ShowLevelEndPopup calls this only after it has asked for the blurred picture, waited a few
    // frames and enabled the canvas, so the canvas is ready by then.
    void ShowPopup() override;
    bool IsShown() const override { return _isShown; }
    /// Fades out.
    void Hide();

    void Describe(Engine::Fields& fields) override;

    /// The result has been told and the buttons work.
    Engine::Signal<> AnimationEnded;

private:
    static constexpr Engine::AnimatorId Regular = "Regular";
    static constexpr Engine::AnimatorId Perfect = "Perfect";
    static constexpr Engine::AnimatorId _placedHash = "Placed";

    void OnCreate() override;
    // This replaces the inherited OnEnable, so activating the object does not run the base menu's
    // own step. Opening goes through ShowPopup instead.
    void OnEnable() override {}
    void OnDisable() override;

    bool LeadsToNextLevel() const;
    void ChooseButtons();
    void HideCharacters();
    void StartCountUp();
    void ScoreFinished();
    Engine::Routine WaitForTimeAndEnableInput();
    Engine::Routine ShowCharacters();
    // The references are taken by value because a routine outlives the call that made it.
    // Parameters held by reference could dangle by the time it resumes.
    Engine::Routine ShowCharacter(Engine::Ref<Engine::Animator> character,
                                  Engine::Ref<Engine::SceneObject> speech) const;

    void NextLevel();
    void RestartGame();
    void LevelSelectButton();
    void DisablePopup();

    Engine::Ref<Engine::Button> _nextLevelButton;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _levelSelectButton;
    Engine::Ref<Events::IntVariable> _currentScore;
    Engine::Ref<Events::IntVariable> _maxScore;
    Engine::Ref<LevelEndScoreFill> _levelEndScoreFill;
    Engine::Ref<Levels::SelectedLevel> _selectedLevel;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Levels::CurrentLevelConfiguration> _levelConfiguration;
    Engine::Ref<Engine::AudioSource> _appearSound;
    Engine::Ref<Engine::Animator> _alexis;
    Engine::Ref<Engine::SceneObject> _alexisDialog;
    Engine::Ref<Engine::Animator> _nat;
    Engine::Ref<Engine::SceneObject> _natDialog;
    Engine::Ref<Levels::LevelData> _epilogueLevel;
    float _appearDelay = 0.1F;
    float _characterDelay = 2;
    Engine::Ref<Events::IntEvent> _transitionStarted;
    Engine::Ref<Events::IntEvent> _transitionFinished;
    Engine::Ref<Events::BoolVariable> _newCityUnlocked;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeOutTime = 0.5F;
    bool _lastLevel = false;
    bool _isShown = false;
};

}  // namespace UI::LevelEnd
