#pragma once

#include "engine/Core/Node.h"

/// Turns the short files of content/levels/ into scenes; docs/levels.md describes them.
namespace Authoring {

/// The level's keys over those of its venue.
Engine::Node WithVenueDefaults(const Engine::Node& level);

Engine::Node ExpandLevel(const Engine::Node& file);

}  // namespace Authoring
