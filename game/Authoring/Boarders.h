#pragma once

#include "game/Authoring/SceneDraft.h"

namespace Authoring {

/// Adds the passengers and items that board at a stop, and lists them with its `BusStop`.
void AddBoarders(SceneDraft& scene, const std::string& stop, const Engine::Node& boarders);

}  // namespace Authoring
