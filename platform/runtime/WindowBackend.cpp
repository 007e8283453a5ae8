/*
 * Reports through the error string that no window can be opened and returns null.
 */
#include "platform/runtime/WindowBackend.h"

namespace Engine {

std::unique_ptr<IFrameBackend> CreateWindowBackend(const EngineOptions&, AssetDatabase&, std::string& error) {
    error = "this build has no window backend yet; run with --headless";
    return nullptr;
}

}  // namespace Engine
