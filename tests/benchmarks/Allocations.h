#pragma once

#include <cstddef>

namespace Benchmarks {

/// How often this thread has called `new` so far.
std::size_t AllocationCount();

}  // namespace Benchmarks
