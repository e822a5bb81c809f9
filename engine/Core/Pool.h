#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

/// Memory for the small things that come and go during play: tweens, routines, listeners, the text of a label.
/// What is given back is used again, so that a frame need not go to the heap. For the main thread only.
namespace Pool {

void* Take(std::size_t bytes);
void GiveBack(void* memory, std::size_t bytes);

}  // namespace Pool

/// A class derived from this lives in the pool when it is made with `new`.
struct Pooled {
    // NOLINTNEXTLINE(misc-new-delete-overloads): the pool must be told the size.
    static void* operator new(std::size_t bytes) { return Pool::Take(bytes); }
    static void operator delete(void* memory, std::size_t bytes) { Pool::GiveBack(memory, bytes); }
};

/// Lets a standard container keep its elements in the pool.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class Other>
    PoolAllocator(const PoolAllocator<Other>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Pool::Take(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { Pool::GiveBack(memory, count * sizeof(T)); }
    bool operator==(const PoolAllocator&) const = default;
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

template <class Character>
using PooledText = std::basic_string<Character, std::char_traits<Character>, PoolAllocator<Character>>;
using PooledString = PooledText<char>;

}  // namespace Engine
