#pragma once

#include <filesystem>

namespace Engine {

// The player's settings database: $XDG_DATA_HOME/tiletube/prefs.sqlite, else
// ~/.local/share/tiletube/prefs.sqlite, read from the environment.
std::filesystem::path DefaultPrefsPath();

// The same rule on given values (null or empty means unset); a relative XDG_DATA_HOME is ignored,
// as the XDG base directory rules ask. With neither set, the file sits in the working directory.
std::filesystem::path DefaultPrefsPath(const char* xdgDataHome, const char* home);

}  // namespace Engine
