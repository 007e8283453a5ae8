#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of the program, so a benchmark can report how many happen per frame.
// Not inlined: GCC otherwise pairs an inlined free() with the new-expression and warns of a mismatch.
namespace {
std::atomic<std::int64_t> g_allocations{0};
}  // namespace

std::int64_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

__attribute__((noinline)) void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) {
    return operator new(size);
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
