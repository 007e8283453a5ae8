#pragma once

#include <string_view>

namespace Engine {

// The version shown to players and sent along with analytics; raised for every release.
inline constexpr std::string_view kApplicationVersion = "1.0.0";

}  // namespace Engine
