#include "tests/benchmarks/Allocations.h"

namespace {

thread_local std::size_t allocationCount = 0;

}  // namespace

std::size_t Benchmarks::AllocationCount() {
    return allocationCount;
}

// `new` ends up in these, and so do the libraries written in C. The sanitizers bring their own.
#ifndef __SANITIZE_ADDRESS__
// NOLINTBEGIN: the C library chose these names.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocationCount;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocationCount;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    ++allocationCount;
    return __libc_realloc(memory, size);
}
}
// NOLINTEND
#endif
