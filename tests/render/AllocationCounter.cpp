#include "tests/render/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// Replacements for the whole binary; kept in their own file so no caller sees them inlined.
void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed))
        ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace Platform::Testing {

void AllocationCounter::Start() {
    gAllocations = 0;
    gCounting = true;
}

long AllocationCounter::Stop() {
    gCounting = false;
    return gAllocations.load();
}

}  // namespace Platform::Testing
