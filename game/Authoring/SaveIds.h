#pragma once

#include "game/Authoring/SceneDraft.h"

namespace Authoring {

/// Gives every mid-progress loader an id and lists it with the scene's `MidGameLoader`. An id depends on the
/// object's path alone, so that saved games survive the reordering of a level file.
void AssignSaveIds(SceneDraft& scene, const Engine::Node& level);

}  // namespace Authoring
