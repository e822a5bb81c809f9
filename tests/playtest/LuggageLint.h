#pragma once

#include <cstddef>

#include "tests/playtest/Findings.h"

namespace Playtest {

/// Checks, at a stop where nothing has been moved yet, that every block stands on a floor, and that the platform
/// has room for the blocks that are pushed out, in whatever order that happens.
void LintLuggage(Findings& findings, std::size_t stop);

}  // namespace Playtest
