#pragma once

#include <string>

namespace Playtest {

/// Checks one level, or with "all" the whole content, and prints what it finds. True when that is nothing.
bool Lint(const std::string& level);

}  // namespace Playtest
