#pragma once

#include <string_view>

namespace Engine {

// True when a GL_RENDERER string names a driver that rasterises on the CPU (Mesa's llvmpipe,
// softpipe and swrast, OpenSWR, SwiftShader, Windows' generic GDI driver).
bool IsSoftwareRasteriser(std::string_view glRenderer);

}  // namespace Engine
