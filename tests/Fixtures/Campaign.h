#pragma once

#include "game/Levels/CityData.h"
#include "game/Levels/LevelConfiguration.h"
#include "tests/Support/TestApp.h"

// Short ways to the game's own catalogue and through its scenes. Those that wait throw when they wait in vain.
namespace Testing {

Levels::LevelConfiguration& Catalogue();
Levels::CityData& Town(const std::string& name);
Levels::LevelData& Level(const std::string& name);

/// Runs until this scene shows and its curtain has opened.
void AwaitScene(TestApp& app, const std::string& scene);
/// Starts at the splash, and runs until the main menu shows.
void RunToMainMenu(TestApp& app);
/// Goes to a level as its card on the map would, and runs until the curtain has opened.
void EnterLevel(TestApp& app, Levels::LevelData& level);

/// Ends the level being played, with this result.
void EndLevel(int score, int maxScore);

}  // namespace Testing
