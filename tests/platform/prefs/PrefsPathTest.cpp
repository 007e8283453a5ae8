/*
 * Checks how the settings path is chosen from two values passed in as arguments, so the real
 * environment plays no part.
 */
#include "platform/prefs/PrefsPath.h"

#include <gtest/gtest.h>

namespace {

TEST(PrefsPathTest, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A relative first path is ignored in favour of the home folder. With neither value, the file
    // name alone remains, relative to the working directory.
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/tiletube/prefs.sqlite"},
        {nullptr, "/home/me", "/home/me/.local/share/tiletube/prefs.sqlite"},
        {"", "/home/me", "/home/me/.local/share/tiletube/prefs.sqlite"},
        {"relative/dir", "/home/me", "/home/me/.local/share/tiletube/prefs.sqlite"},
        {nullptr, nullptr, "prefs.sqlite"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::DefaultPrefsPath(c.xdg, c.home), std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "(null)") << " " << (c.home ? c.home : "(null)");
    }
}

}  // namespace
