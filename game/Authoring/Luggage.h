#pragma once

#include "game/Authoring/SceneDraft.h"

namespace Authoring {

/// Adds the vehicle's luggage floor under `parent`.
void AddFloor(SceneDraft& scene, const std::string& parent, const Engine::Node& floor);

/// Gives a stop its platform grid, with the blocks that wait there.
void AddPlatform(SceneDraft& scene, const std::string& stop, const Engine::Node& platform, const Engine::Node& blocks);

}  // namespace Authoring
