#pragma once

#include <optional>

#include "engine/Motion/AnimatorId.h"
#include "engine/Scene/Component.h"
#include "game/Events/Events.h"
#include "game/Levels/LevelData.h"

namespace Engine {
class Animator;
class Canvas;
}  // namespace Engine

namespace Levels {
class CurrentLevelConfiguration;
class SelectedLevel;
}  // namespace Levels

namespace Utils {
class AnimationFinishedListener;
class MainCameraLocator;
}  // namespace Utils

namespace UI {

/// The one scene changer of the run: closes the curtain, loads a scene, restores its saved play, opens the curtain.
class BusSceneManagement : public Engine::Component {
public:
    static Engine::Ref<BusSceneManagement> Instance();
    /// From a request until the curtain has opened on the new scene.
    static bool LOADING_GAME();
    /// From a request until the old scene has gone. Nothing that happens there any more may be recorded.
    static bool IsLeavingScene();
    /// The id under which a change of scene holds the input lock, while one is under way.
    static std::optional<int> OpenTransition();

    void LoadLevel(Engine::Ref<Levels::LevelData> levelToLoad);
    void LoadNextLevel();
    void LoadLevelMenu();
    void LoadMainMenu();
    /// The splash has the curtain closed already.
    void LoadMainMenuFromSplash();

    void Describe(Engine::Fields& fields) override;

private:
    static constexpr Engine::AnimatorId _outHash = "Out";
    static constexpr Engine::AnimatorId _inGameHash = "InGame";
    static constexpr Engine::AnimatorId _inMenuHash = "InMenu";

    void OnCreate() override;
    void OnStart() override;
    Engine::Routine SetUp();

    void BeginTransition(Engine::Ref<Levels::LevelData> level, Engine::AnimatorId inHash);
    void CloseCurtainFor(Engine::Ref<Levels::LevelData> level, Engine::AnimatorId inHash);
    void AnimationFinished();
    void OutAnimationFinished();
    Engine::Routine LoadScene(Engine::Ref<Levels::LevelData> level, Engine::AnimatorId inHash);
    void LevelFinishedLoading();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Utils::MainCameraLocator> _mainCameraLocator;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Utils::AnimationFinishedListener> _animationFinishedListener;
    Engine::Ref<Levels::LevelData> _levelMenu;
    Engine::Ref<Events::BaseEvent> _levelFinishedLoadingEvent;
    Engine::Ref<Events::BaseEvent> _levelStartedLoadingEvent;
    Engine::Ref<Levels::SelectedLevel> _selectedLevel;
    Engine::Ref<Levels::CurrentLevelConfiguration> _levelConfiguration;
    Engine::Ref<Events::IntEvent> _transitionStarted;
    Engine::Ref<Events::IntEvent> _transitionFinished;
    Engine::Ref<Events::BaseEvent> _loadMidLevelProgressEvent;

    Engine::Ref<Levels::LevelData> _levelToLoad;
    Engine::AnimatorId _inHash;
    /// From a request until the curtain has closed.
    bool _goingOut = false;
    /// From a request until the curtain has opened again.
    bool _changingScene = false;
    Engine::RoutineHandle _loading;
    bool _settingUp = false;
};

}  // namespace UI
