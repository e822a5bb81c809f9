#pragma once

#include "engine/Core/Node.h"

namespace Authoring {

/// The dialog graph for a list of lines. The lines after a question follow each of its answers.
Engine::Node ExpandDialog(const Engine::Node& lines);

}  // namespace Authoring
