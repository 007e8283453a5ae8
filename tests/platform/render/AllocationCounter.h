#pragma once

namespace Engine::Testing {

// Counts the C++ allocations of the render test binary between Start() and Stop(), so a test can
// show that a steady frame allocates nothing. The GL driver's own C++ allocations count too;
// Mesa's llvmpipe makes none once a frame's shaders and states have been seen.
class AllocationCounter final {
public:
    static void Start();
    // Allocations since Start().
    static long Stop();
};

}  // namespace Engine::Testing
