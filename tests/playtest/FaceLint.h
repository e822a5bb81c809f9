#pragma once

#include <vector>

#include "game/People/MovableEntity.h"
#include "tests/playtest/Findings.h"

namespace Playtest {

/// Where the riders are now, a mouse or a finger anywhere on a face must find its owner and not a neighbour.
void LintFaces(Findings& findings, const std::vector<People::MovableEntity*>& riders);

}  // namespace Playtest
