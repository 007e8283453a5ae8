#pragma once

#include <string>

namespace Engine {

// Builds GL programs from the shared shader bodies, in the running build's dialect. Needs a
// current GL context. Used by the game's renderer and by anything measured against it, so both
// set up their shaders the same way.
class GlProgram final {
public:
    // Compiles and links a vertex and fragment body (the defines go before both bodies, so the two
    // stages agree on the values they pass).
    // 0, with the driver's message on stderr, when either does not compile or they do not link.
    static unsigned int Link(const char* vertexBody, const char* fragmentBody,
                             const std::string& defines = {});
};

}  // namespace Engine
