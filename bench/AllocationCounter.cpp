#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

// The C allocator is replaced for the whole program: the calls are counted and passed on to glibc's
// own entry points, so allocations from C code (SQLite, OpenAL) count as well as operator new.
// glibc's own allocator, under the names it exports for replacements like this one.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {
std::atomic<std::int64_t> g_allocations{0};
bool g_stacks = false;
thread_local bool t_inStack = false;

void Count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // backtrace can allocate on its own, which comes back here on the same thread; the flag stops
    // that from recursing without end.
    if (g_stacks && !t_inStack) {
        t_inStack = true;
        void* frames[24];
        const int n = backtrace(frames, 24);
        backtrace_symbols_fd(frames, n, STDERR_FILENO);
        (void)!write(STDERR_FILENO, "--\n", 3);
        t_inStack = false;
    }
}
}  // namespace

void SetAllocationStacks(bool on) {
    // Read once, at the first call; setting the variable later changes nothing.
    static const bool wanted = std::getenv("TILETUBE_ALLOC_STACKS") != nullptr;
    g_stacks = on && wanted;
}

std::int64_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

extern "C" {
void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Count();
    return __libc_realloc(p, size);
}
// Frees are not counted, so the total never drops and a difference means calls made, not memory
// held.
void free(void* p) {
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    Count();
    // Failure is reported through the return value, with *out left untouched.
    void* p = __libc_memalign(alignment, size);
    if (!p)
        return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
