#pragma once

#include <string>

#include "tests/Support/Player.h"

namespace Playtest {

/// How a level is to be played.
struct PlayOptions {
    Testing::InputStyle input = Testing::InputStyle::Mouse;
    float pace = 1;
    /// A folder for screenshots; without one nothing is drawn.
    std::string shots;
    /// Quit and start again after every stop, and check that the level comes back as it was.
    bool resume = false;
};

/// Follows the walkthrough of a level, or of "all", and prints each score. True if all are perfect and no error was
/// logged.
bool Play(const std::string& level, const PlayOptions& options);

}  // namespace Playtest
