/*
 * Reaches the catalogue through typed lookups that add its folder to a name, and ends a level by
 * writing its result into shared variables.
 */
#pragma once

#include "engine/Data/AssetStore.h"
#include "game/Events/Variables.h"
#include "game/Levels/CityData.h"
#include "game/Levels/LevelConfiguration.h"

// Short ways to the game's own catalogue.
namespace Testing {

// Must be inline, as several source files may include this definition.
inline Levels::LevelConfiguration& Catalogue() {
    return Engine::GetAsset<Levels::LevelConfiguration>("catalogue/game");
}

inline Levels::CityData& Town(const std::string& name) {
    return Engine::GetAsset<Levels::CityData>("catalogue/" + name);
}

inline Levels::LevelData& Level(const std::string& name) {
    return Engine::GetAsset<Levels::LevelData>("catalogue/" + name);
}

/// Ends the level being played, with this result.
inline void EndLevel(int score, int maxScore) {
    // The scores come before the event, so listeners find them in place.
    Engine::GetAsset<Events::IntVariable>("variables/max-score").SetValue(maxScore);
    Engine::GetAsset<Events::IntVariable>("variables/current-score").SetValue(score);
    Engine::GetAsset<Events::BaseEvent>("events/level-ended").Fire();
}

}  // namespace Testing
