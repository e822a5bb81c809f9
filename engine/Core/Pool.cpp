#include "engine/Core/Pool.h"

#include <array>
#include <memory_resource>

namespace Engine::Pool {
namespace {

std::pmr::memory_resource& Resource() {
#ifdef __SANITIZE_ADDRESS__
    // Memory that is used again at once would hide stale pointers from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    constexpr std::size_t LargestBlock = 1 << 20;
    // More than any scene needs. Only the part in use takes up memory, and beyond it there is still the heap.
    constexpr std::size_t ReservedBytes = 16 << 20;
    static std::array<std::byte, ReservedBytes> reserve;
    static std::pmr::monotonic_buffer_resource source(reserve.data(), reserve.size());
    static std::pmr::unsynchronized_pool_resource pool({.largest_required_pool_block = LargestBlock}, &source);
    return pool;
#endif
}

/// The library's pool aligns a block no better than its size does, whatever alignment it is asked for.
std::size_t RoundedUp(std::size_t bytes) {
    constexpr std::size_t Alignment = alignof(std::max_align_t);
    return (bytes + Alignment - 1) / Alignment * Alignment;
}

}  // namespace

void* Take(std::size_t bytes) {
    return Resource().allocate(RoundedUp(bytes));
}

void GiveBack(void* memory, std::size_t bytes) {
    Resource().deallocate(memory, RoundedUp(bytes));
}

}  // namespace Engine::Pool
