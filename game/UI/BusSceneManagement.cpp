/*
 * Changes scenes behind a curtain, in steps driven by the ends of animations. A load request notes
 * the level and the opening animation, and BeginTransition announces the change. Once the curtain
 * has closed, AnimationFinished starts LoadScene, which loads the scene, restores saved play and
 * triggers the opening; the next AnimationFinished ends the change. `_goingOut` tells the two
 * animation ends apart, so it must be cleared before the opening starts.
 */
#include "game/UI/BusSceneManagement.h"

#include "engine/Core/Global.h"
#include "engine/Data/SceneLoader.h"
#include "engine/Graphics/Camera.h"
#include "engine/Motion/Animator.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/World.h"
#include "engine/Widgets/Canvas.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Levels/SelectedLevel.h"
#include "game/Render/OverrideColorAssetLevelMenu.h"
#include "game/UI/Menu/MenuSelector.h"
#include "game/Utils/AnimationTargets.h"
#include "game/Utils/Locators.h"

namespace UI {

using Engine::Ref;
using Levels::LevelData;

void BusSceneManagement::Describe(Engine::Fields& fields) {
    fields.Required("canvas", _canvas);
    fields.Required("mainCameraLocator", _mainCameraLocator);
    fields.Required("animator", _animator);
    fields.Required("animationFinishedListener", _animationFinishedListener);
    fields.Required("levelMenu", _levelMenu);
    fields.Required("levelFinishedLoadingEvent", _levelFinishedLoadingEvent);
    fields.Required("levelStartedLoadingEvent", _levelStartedLoadingEvent);
    fields.Required("selectedLevel", _selectedLevel);
    fields.Required("levelConfiguration", _levelConfiguration);
    fields.Required("transitionStarted", _transitionStarted);
    fields.Required("transitionFinished", _transitionFinished);
    fields.Required("loadMidLevelProgressEvent", _loadMidLevelProgressEvent);
}

Ref<BusSceneManagement> BusSceneManagement::Instance() {
    return Engine::Global<Ref<BusSceneManagement>>();
}

bool BusSceneManagement::LOADING_GAME() {
    // Instance is empty until OnCreate has run, and then the answer is false. The set-up frame
    // counts as loading too.
    return Instance() && (Instance()->_settingUp || Instance()->_changingScene);
}

bool BusSceneManagement::IsLeavingScene() {
    // The flag covers the closing of the curtain, and the loader the time after that until the
    // scene is replaced.
    return Instance() && (Instance()->_goingOut || Engine::Global<Engine::SceneLoader>().IsLoading());
}

std::optional<int> BusSceneManagement::OpenTransition() {
    if (!Instance() || !Instance()->_changingScene) return std::nullopt;
    // The same id that goes out with `_transitionStarted` and `_transitionFinished`.
    return Instance()->InstanceId();
}

void BusSceneManagement::OnCreate() {
    // A later copy removes itself and leaves the first in the global slot.
    if (Instance()) return Owner().Destroy();
    Engine::Global<Ref<BusSceneManagement>>() = this;
    // It has to outlive the scene it replaces, as LoadScene runs on it across the change.
    Engine::World::KeepAcrossScenes(Owner());
}

void BusSceneManagement::OnStart() {
    StartRoutine(SetUp());
}

Engine::Routine BusSceneManagement::SetUp() {
    _settingUp = true;
    _animationFinishedListener->AnimationFinished.Register(this, &BusSceneManagement::AnimationFinished);
    co_await Engine::EndOfFrame{};
    _settingUp = false;
}

void BusSceneManagement::LoadLevel(Ref<LevelData> levelToLoad) {
    CloseCurtainFor(levelToLoad, _inGameHash);
}

void BusSceneManagement::LoadNextLevel() {
    // Needs a selected level, because the next one is looked up from its city and id.
    const LevelData& level = *_selectedLevel->Value();
    LoadLevel(_levelConfiguration->CurrentConfiguration().GetNextLevelData(level.CityId(), level.ID()));
}

void BusSceneManagement::LoadLevelMenu() {
    // Both menus load the same `_levelMenu` scene, so this name tells them apart. It is set before
    // the load begins.
    Menu::MENU_TO_LOAD() = Menu::LevelMenuName;
    CloseCurtainFor(_levelMenu, _inMenuHash);
}

void BusSceneManagement::LoadMainMenu() {
    Menu::MENU_TO_LOAD() = Menu::MainMenuName;
    CloseCurtainFor(_levelMenu, _inMenuHash);
}

void BusSceneManagement::LoadMainMenuFromSplash() {
    Menu::MENU_TO_LOAD() = Menu::MainMenuName;
    BeginTransition(_levelMenu, _inGameHash);
    // No Out animation plays here, so none would end and move the change on; the step is called
    // directly.
    OutAnimationFinished();
}

void BusSceneManagement::CloseCurtainFor(Ref<LevelData> level, Engine::AnimatorId inHash) {
    _animator->SetTrigger(_outHash);
    BeginTransition(level, inHash);
}

void BusSceneManagement::BeginTransition(Ref<LevelData> level, Engine::AnimatorId inHash) {
    // A load still under way would open the curtain on the wrong scene.
    _loading.Stop();
    // Overwrites an earlier request, so the latest one counts when the curtain has closed.
    _levelToLoad = level;
    _inHash = inHash;
    _goingOut = true;
    _changingScene = true;
    _transitionStarted->Fire(InstanceId());
}

void BusSceneManagement::AnimationFinished() {
    if (_goingOut) {
        OutAnimationFinished();
    } else {
        LevelFinishedLoading();
    }
}

void BusSceneManagement::OutAnimationFinished() {
    // Cleared first, so that the next animation end counts as the opening.
    _goingOut = false;
    // The handle lets BeginTransition stop this load. Level and hash are passed by value, so a
    // later request does not alter a routine already running.
    _loading = StartRoutine(LoadScene(_levelToLoad, _inHash));
}

Engine::Routine BusSceneManagement::LoadScene(Ref<LevelData> level, Engine::AnimatorId inHash) {
    // Set before the load, so that objects in the new scene find their level selected.
    _selectedLevel->Set(level);
    _levelStartedLoadingEvent->Fire();

    auto& scenes = Engine::Global<Engine::SceneLoader>();
    scenes.Load(level->Scene());
    co_await Engine::Until([&scenes] { return !scenes.IsLoading(); });

    Render::OverrideColorAssetLevelMenu::GetInstance()->SetColorCityById(level->CityId());
    // Comes after the load, when the new scene's camera can be found.
    _canvas->SetCamera(_mainCameraLocator->Camera());
    if (level->HasMidLevelProgress()) {
        // One frame lets the new scene settle before its progress is restored, and the second lets
        // the restored state settle before the curtain opens.
        co_await Engine::EndOfFrame{};
        _loadMidLevelProgressEvent->Fire();
        co_await Engine::EndOfFrame{};
    }
    _animator->SetTrigger(inHash);
}

void BusSceneManagement::LevelFinishedLoading() {
    // Cleared before the events fire, so a listener that asks OpenTransition finds no change under
    // way.
    _changingScene = false;
    _levelFinishedLoadingEvent->Fire();
    _transitionFinished->Fire(InstanceId());
}

}  // namespace UI
