/*
 * Runs the whole game for the playtest tools and takes it to any level. The constructors and a
 * restart all end at the main menu. `Enter` borrows a catalogue entry and points its scene at the
 * wanted file, so that a level outside the catalogue can be played too.
 */
#include "tests/playtest/Game.h"

#include <filesystem>

#include "engine/Data/SceneLoader.h"
#include "engine/Data/Yaml.h"
#include "game/Levels/LevelData.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/Support/Screenshots.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr float PatienceSeconds = 180;
/// A level that is not in the catalogue is played in this one's place.
constexpr const char* StandIn = "catalogue/heatherby-1";

Levels::LevelData& CatalogueEntry(const std::string& level) {
    const std::string own = "catalogue/" + LevelName(level);
    const bool listed = std::ranges::count(Global<AssetStore>().ListNames(), own) > 0;
    return GetAsset<Levels::LevelData>(listed ? own : StandIn);
}

}  // namespace

std::string LevelName(const std::string& level) {
    return std::filesystem::path(level).stem();
}

std::string LevelFile(const std::string& level) {
    // The ending alone tells a path from a name.
    return level.ends_with(".yaml") ? level : ContentFile("levels", level);
}

std::vector<std::string> LevelsMeant(const std::string& level) {
    if (level != "all") return {level};
    // This application serves only to list the levels and is gone when the function returns, so
    // the caller can then start its own.
    const Testing::GameApp app;
    return ListContent("levels");
}

Game::Game(bool drawn) : Game(drawn ? Testing::WithGraphics() : Setup{}) {}

Game::Game(const Setup& devices) : GameApp(devices) {
    Testing::RunToMainMenu(*this);
}

void Game::QuitAndStartAgain() {
    Restart();
    Testing::RunToMainMenu(*this);
}

void Game::Enter(const std::string& level) {
    Levels::LevelData& entry = CatalogueEntry(level);
    // The redirect must be in place before `EnterLevel` loads the entry's scene.
    Global<SceneLoader>().Redirect(entry.Scene(), LevelFile(level));
    entry.Unlock();
    Testing::EnterLevel(*this, entry);
}

void Game::Await(const std::string& what, const std::function<bool()>& condition) {
    if (!RunUntil(condition, PatienceSeconds)) throw std::runtime_error("waited in vain for " + what);
}

}  // namespace Playtest
