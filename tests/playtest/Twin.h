#pragma once

#include <functional>

namespace Playtest {

/// How a copy of the process came to its end.
enum class Fate { Finished, Failed, Killed };

/// Runs `life` in a copy of the process, game and all, and waits for it. What it throws is printed.
Fate RunInATwin(const std::function<void()>& life);

}  // namespace Playtest
