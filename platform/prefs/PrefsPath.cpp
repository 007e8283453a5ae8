/*
 * Works out where the settings database lives by joining a fixed folder and file name to a base
 * directory, without creating anything on disk.
 */
#include "platform/prefs/PrefsPath.h"

#include <cstdlib>

namespace Engine {

namespace {
constexpr const char* kAppFolder = "tiletube";
constexpr const char* kFileName = "prefs.sqlite";
}  // namespace

std::filesystem::path DefaultPrefsPath() {
    // getenv returns null for a variable that is not set, which the overload accepts.
    return DefaultPrefsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path DefaultPrefsPath(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return std::filesystem::path(xdgDataHome) / kAppFolder / kFileName;
    }
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / kAppFolder / kFileName;
    }
    return std::filesystem::path(kFileName);
}

}  // namespace Engine
