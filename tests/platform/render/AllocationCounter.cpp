/*
 * Replaces the global operator new and delete with versions built on malloc, aligned_alloc and
 * free, and tallies allocations while a flag is up. The new forms all end in Allocate, which reads
 * the flag and bumps the counter; the throwing ones get there through AllocateOrThrow. Flag and
 * counter are process-wide, so allocations on other threads count too, and overlapping
 * measurements would disturb each other.
 */
#include "tests/platform/render/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

// An alignment of 0 means no special request and takes the malloc path. For a larger one the size
// is rounded up: 33 bytes at alignment 32 become (33 + 31) / 32 * 32 = 64.
void* Allocate(std::size_t size, std::size_t alignment) {
    if (gCounting.load(std::memory_order_relaxed))
        ++gAllocations;
    // malloc(0) may return null, which AllocateOrThrow would take for exhausted memory.
    if (size == 0)
        size = 1;
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = Allocate(size, alignment))
        return p;
    throw std::bad_alloc();
}

}  // namespace

// Replacements for the whole binary, every form of them: the GL driver's own C++ (LLVM) allocates
// through these too, and a form left out would pair the sanitiser's allocator with free().
// Kept in their own file so no caller sees them inlined.
void* operator new(std::size_t size) {
    return AllocateOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, 0);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
// free takes null and blocks from both malloc and aligned_alloc, so the delete forms can ignore
// size and alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace Engine::Testing {

void AllocationCounter::Start() {
    // Zeroed before the flag goes up, or an allocation another thread made in between would be
    // wiped out.
    gAllocations = 0;
    gCounting = true;
}

long AllocationCounter::Stop() {
    gCounting = false;
    return gAllocations.load();
}

}  // namespace Engine::Testing
