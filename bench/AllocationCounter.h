#pragma once

#include <cstdint>

// Every allocation the benchmark program has made so far (operator new is replaced to count them).
std::int64_t AllocationCount();
