#pragma once

#include <cstddef>

namespace Benchmarks {

/// How often this thread has taken memory from the heap so far.
std::size_t AllocationCount();

}  // namespace Benchmarks
