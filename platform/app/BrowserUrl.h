#pragma once

#include <string_view>

namespace Engine {

// Whether url may be handed to the system browser: http or https (any letter case), a host, and
// no spaces or control characters. Anything else (file:, javascript:, a bare word that a launcher
// would take for an option) is refused.
bool IsBrowserUrl(std::string_view url);

}  // namespace Engine
