#pragma once

#include <cstdint>
#include <string>

namespace Playtest {

/// How the monkey is let loose.
struct MonkeyOptions {
    std::uint32_t seed = 1;
    int frames = 100'000;
    /// With a folder, a frame is drawn now and then, and the one at which the run fails is saved there.
    std::string shots;
    bool traced = false;
};

/// Sends random input to the menus and to a level, or to "all" in turn, and prints how far it got. True if the game
/// kept its rules in every frame, logged no error and answered whenever it was asked.
bool RunMonkey(const std::string& level, const MonkeyOptions& options);

}  // namespace Playtest
