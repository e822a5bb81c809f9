#pragma once

#include "engine/Core/Node.h"
#include "engine/Scene/Describable.h"
#include "tests/playtest/Findings.h"

namespace Playtest {

/// Every text is written in every language, with the same placeholder, in letters that the fonts have.
void LintLanguages(Findings& findings);

void LintKey(Findings& findings, const std::string& key);
/// The text keys among an asset's or a component's fields.
void LintKeysOf(Findings& findings, Engine::Describable& target);
/// The same for every component in the world.
void LintKeysOfWorld(Findings& findings);
/// The lines of a dialog as a level file writes them.
void LintDialog(Findings& findings, const Engine::Node& lines);

}  // namespace Playtest
