#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

// This replaces the global `new` and `delete`, so only one source of a test program may include it.

namespace pellowin {

/// How often this thread has called `new`.
inline thread_local std::size_t allocationCount = 0;

}  // namespace pellowin

void* operator new(std::size_t size) {
    ++pellowin::allocationCount;
    return std::malloc(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
