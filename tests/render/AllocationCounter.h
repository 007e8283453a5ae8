#pragma once

namespace Platform::Testing {

// Counts the C++ allocations of the render test binary between Start() and Stop(), so a test can
// show that a steady frame allocates nothing. The GL driver allocates with malloc and is not
// counted.
class AllocationCounter final {
public:
    static void Start();
    // Allocations since Start().
    static long Stop();
};

}  // namespace Platform::Testing
