#pragma once

#include <string>

namespace Playtest {

/// Reads through a level, or "all". At every `stride`th frame of each dialog a copy of the game presses the skip key
/// instead. True if each copy then had its whole HUD back and could play on past the next stop.
bool SkipDialogs(const std::string& level, int stride);

}  // namespace Playtest
