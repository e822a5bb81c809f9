#pragma once

#include "tests/playtest/Play.h"

namespace Playtest {

/// From an empty data folder and the splash, through the menus, perfects every level; then starts the game again and
/// prints what was kept. True if that is every level and every achievement, and no error was logged.
bool PlayCampaign(const PlayOptions& options);

}  // namespace Playtest
