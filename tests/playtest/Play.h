#pragma once

#include <string>

#include "tests/Support/Player.h"

namespace Playtest {

/// How a level is to be played.
struct PlayOptions {
    Testing::InputStyle input = Testing::InputStyle::Mouse;
    float pace = 1;
    /// That of the machine, which a first start takes.
    std::string language = "en";
    /// A folder for screenshots; without one nothing is drawn.
    std::string shots;
    /// Quit and start again after every stop, and check that the level comes back as it was.
    bool resume = false;

    /// The machine and the window that these ask for.
    Testing::TestApp::Setup Devices() const;
};

/// Follows the walkthrough of a level, or of "all", and prints each score. True if all are perfect and no error was
/// logged.
bool Play(const std::string& level, const PlayOptions& options);

}  // namespace Playtest
