/*
 * Checks the filter for web addresses and the two application classes that use it, one that
 * records what it is asked and one that starts an external opener program. Listeners are joined to
 * the open and quit signals through Connections, so a test sees both the return value and the
 * events sent. The desktop tests share a fixture that writes an executable script into a temporary
 * folder. That script reports its arguments through a file, which the tests poll for because it
 * runs as a process of its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/AppVersion.h"
#include "platform/app/BrowserUrl.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/HeadlessApplication.h"

namespace {

using Engine::DesktopApplication;
using Engine::HeadlessApplication;

TEST(BrowserUrlTest, OnlyHttpAndHttpsAddressesWithAHost) {
    // The scheme counts in either case, and shell characters such as $( ; ' are legal here, so the
    // opener must be started without a shell.
    const char* accepted[] = {
        "https://example.com/privacy",
        "http://example.com",
        "HTTPS://Example.com/terms?lang=de&x=$(id);'",
        "https://example.com:8080/a#b",
    };
    const char* refused[] = {
        "",
        "example.com",
        "--help",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com",
        "https://",
        "https:///path",
        "https://exa mple.com",
        "https://example.com/\n--new-window",
        "https://example.com/\t",
    };
    for (const char* url : accepted)
        EXPECT_TRUE(Engine::IsBrowserUrl(url)) << url;
    for (const char* url : refused)
        EXPECT_FALSE(Engine::IsBrowserUrl(url)) << url;
}

TEST(HeadlessApplicationTest, ReportsItsLanguageAndVersion) {
    EXPECT_EQ(HeadlessApplication().SystemLanguage(), "en-us");
    // The locale form is normalized: "de_DE" turns into "de-de".
    EXPECT_EQ(HeadlessApplication("de_DE").SystemLanguage(), "de-de");
    EXPECT_EQ(HeadlessApplication("fr-FR").Version(), Engine::kApplicationVersion);
    // "C" names a locale but no language. The constructor throws for it instead of falling back to
    // "en-us".
    EXPECT_THROW(HeadlessApplication("C"), std::invalid_argument);
    EXPECT_THROW(HeadlessApplication("not a code"), std::invalid_argument);
}

TEST(HeadlessApplicationTest, RecordsAcceptedUrlsAndQuit) {
    HeadlessApplication app;
    std::vector<std::string> events;
    // Declared last, so it is destroyed before the vector its listeners write to.
    Engine::Connections connections;
    connections.Add(app.OnOpenUrl(), [&](const std::string& url) { events.push_back("open " + url); });
    connections.Add(app.OnQuit(), [&] { events.push_back("quit"); });

    EXPECT_TRUE(app.OpenUrl("https://example.com/privacy"));
    EXPECT_FALSE(app.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(app.IsQuitRequested());
    app.Quit();
    EXPECT_TRUE(app.IsQuitRequested());
    // Comparing the whole list also proves that the refused address sent no event.
    EXPECT_EQ(events, (std::vector<std::string>{"open https://example.com/privacy", "quit"}));
    EXPECT_EQ(app.OpenedUrls(), (std::vector<std::string>{"https://example.com/privacy"}));
}

// The opener is a script standing in for xdg-open that writes the arguments it got.
class DesktopApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart; leftovers under the same id are removed first.
        _dir = std::filesystem::temp_directory_path() / ("tiletube_app_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        _opener = _dir / "fake-open";
        // The script writes the argument count, then each argument in brackets. It fills "$0.tmp"
        // and renames it, so a reader that finds the ".out" file finds it complete.
        std::ofstream(_opener) << "#!/bin/sh\n"
                                  "{ echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done; } > \"$0.tmp\"\n"
                                  "mv \"$0.tmp\" \"$0.out\"\n";
        // Without the execute bit the script could not be started as a program.
        std::filesystem::permissions(_opener, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // What the opener wrote, waiting for it up to a few seconds; "" if it never ran.
    std::string OpenerOutput() const {
        const auto out = std::filesystem::path(_opener.string() + ".out");
        // At most 500 waits of 10 ms, about 5 seconds.
        for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // If the file never came, the stream fails to open, nothing is copied and the result is
        // "".
        std::ifstream file(out);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path _dir;
    std::filesystem::path _opener;
};

TEST_F(DesktopApplicationTest, PassesTheUrlAsOneArgumentThatNoShellSees) {
    DesktopApplication app(_opener.string());
    std::vector<std::string> opened;
    Engine::Connections connections;
    connections.Add(app.OnOpenUrl(), [&](const std::string& url) { opened.push_back(url); });
    // A shell would run the $(...) part and create "pwned"; ${IFS} gives it a separator without a
    // space in the address.
    const std::string url =
        "https://example.com/a?b=1&c=$(touch${IFS}" + (_dir / "pwned").string() + ");d='e'|f`g`";

    EXPECT_TRUE(app.OpenUrl(url));
    // The leading 1 shows that the address was not split, the brackets that it arrived unchanged.
    EXPECT_EQ(OpenerOutput(), "1\n[" + url + "]\n");
    EXPECT_FALSE(std::filesystem::exists(_dir / "pwned"));
    EXPECT_EQ(opened, std::vector<std::string>{url});
}

TEST_F(DesktopApplicationTest, RefusedUrlOrMissingOpenerStartsNothing) {
    DesktopApplication app(_opener.string());
    int opened = 0;
    Engine::Connections connections;
    connections.Add(app.OnOpenUrl(), [&](const std::string&) { ++opened; });
    EXPECT_FALSE(app.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(app.OpenUrl("--version"));
    // A wrongly started opener would write its file a little later, so absence means something
    // only after a pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(_opener.string() + ".out"));

    // A valid address still returns false when the program cannot be started.
    DesktopApplication missing((_dir / "no-such-opener").string());
    EXPECT_FALSE(missing.OpenUrl("https://example.com"));
    EXPECT_EQ(opened, 0);
}

TEST_F(DesktopApplicationTest, LanguageComesFromTheLocaleEnvironment) {
    // Copies the text, since a later setenv may invalidate the pointer from getenv; nullopt keeps
    // "unset" apart from "empty".
    const auto save = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    };
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they must be unset for LANG to decide.
    const auto lcAll = save("LC_ALL"), lcMessages = save("LC_MESSAGES"), lang = save("LANG");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "de_DE.UTF-8", 1);
    // The result is kept and the process-wide environment restored before the check, so later
    // tests see the old values.
    const std::string language = DesktopApplication(_opener.string()).SystemLanguage();
    restore("LC_ALL", lcAll);
    restore("LC_MESSAGES", lcMessages);
    restore("LANG", lang);
    EXPECT_EQ(language, "de-de");
}

TEST_F(DesktopApplicationTest, QuitSetsTheFlagAndIsReported) {
    DesktopApplication app(_opener.string());
    int quits = 0;
    Engine::Connections connections;
    connections.Add(app.OnQuit(), [&] { ++quits; });
    app.Quit();
    EXPECT_TRUE(app.IsQuitRequested());
    // The listener has run by the time Quit returns; no event loop is needed.
    EXPECT_EQ(quits, 1);
}

}  // namespace
