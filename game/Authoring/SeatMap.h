#pragma once

#include <string>
#include <vector>

#include "game/Authoring/SceneDraft.h"

namespace Authoring {

/// The name of the seat in a cell of the map.
std::string SeatName(int row, int column);

/// Adds the seats of a level's map under the object `parent`, with their rings and the baked grid.
void AddSeats(SceneDraft& scene, const std::string& parent, const Engine::Node& level);

}  // namespace Authoring
