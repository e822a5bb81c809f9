/*
 * Looks up catalogue assets by key and drives the application from scene to scene. RunToMainMenu
 * and EnterLevel start a load and then hand over to AwaitScene, which runs the app until the scene
 * shows, or throws. EndLevel does not wait.
 */
#include "tests/Fixtures/Campaign.h"

#include "engine/Data/SceneLoader.h"
#include "game/UI/BusSceneManagement.h"
#include "tests/Fixtures/SharedAssets.h"

namespace Testing {

using namespace Engine;
using UI::BusSceneManagement;

Levels::LevelConfiguration& Catalogue() {
    return GetAsset<Levels::LevelConfiguration>("catalogue/game");
}

Levels::CityData& Town(const std::string& name) {
    return GetAsset<Levels::CityData>("catalogue/" + name);
}

Levels::LevelData& Level(const std::string& name) {
    return GetAsset<Levels::LevelData>("catalogue/" + name);
}

void AwaitScene(TestApp& app, const std::string& scene) {
    const auto shows = [&scene] {
        // Both must hold in the same check: a current scene that is still loading keeps the app
        // running.
        return Global<SceneLoader>().CurrentScene() == scene && !BusSceneManagement::LOADING_GAME();
    };
    if (!app.RunUntil(shows)) throw std::runtime_error("waited in vain for the scene " + scene);
}

void RunToMainMenu(TestApp& app) {
    Global<SceneLoader>().LoadNow("splash");
    AwaitScene(app, "menu");
}

void EnterLevel(TestApp& app, Levels::LevelData& level) {
    BusSceneManagement::Instance()->LoadLevel(level);
    AwaitScene(app, level.Scene());
}

void EndLevel(int score, int maxScore) {
    // Both scores are set before the event, so its listeners read the finished result.
    Integer("max-score").SetValue(maxScore);
    Integer("current-score").SetValue(score);
    Event("level-ended").Fire();
}

}  // namespace Testing
