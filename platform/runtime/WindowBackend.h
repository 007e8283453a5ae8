#pragma once

#include <memory>
#include <string>

#include "platform/graphics/FrameBackend.h"
#include "platform/runtime/EngineOptions.h"

namespace Engine {

class AssetDatabase;

// Opens the game window with its renderer; null with a reason when there is no display or GPU.
std::unique_ptr<IFrameBackend> CreateWindowBackend(const EngineOptions& options, AssetDatabase& assets,
                                                   std::string& error);

}  // namespace Engine
