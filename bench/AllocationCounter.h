#pragma once

#include <cstdint>

// Every heap allocation the program has made so far: malloc, calloc, realloc and the aligned
// allocators are replaced to count (operator new, SQLite and OpenAL all allocate through them).
std::int64_t AllocationCount();

// While on, and when the environment variable TILETUBE_ALLOC_STACKS is set, every counted allocation
// prints its call stack to stderr (to find where a frame allocates; run through addr2line or c++filt).
void SetAllocationStacks(bool on);
