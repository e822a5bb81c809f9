#pragma once

#include "tests/Support/TestApp.h"
#include "tests/playtest/Findings.h"

namespace Playtest {

/// In every language, each label in the world that has a key of its own has room for that text.
/// This opens menus, so nothing should be played afterwards.
void LintLabels(Findings& findings);
/// In every language, each line, answer, complaint, hint, wish and name has room in the boxes that may show it.
void LintBoxes(Findings& findings, Testing::TestApp& app);

}  // namespace Playtest
