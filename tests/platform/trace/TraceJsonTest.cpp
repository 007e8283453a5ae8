#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

// Whatever bytes a text holds (a broken translation, a label typed by a player), its trace string is
// valid JSON: well-formed UTF-8 passes as it is, each malformed byte reads as U+FFFD.
TEST(TraceJson, EveryTextBecomesAValidJsonString) {
    struct Case {
        std::string text;
        std::string decoded;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"quote \" back \\ line \n tab \t bell \x07", "quote \" back \\ line \n tab \t bell \x07"},
        {"Уровень пройден! ¡Sí! 🎉", "Уровень пройден! ¡Sí! 🎉"},
        {"cut \xd0", "cut \xef\xbf\xbd"},
        {"stray \x80\xbf end", "stray \xef\xbf\xbd\xef\xbf\xbd end"},
        {"overlong \xc0\x8a", "overlong \xef\xbf\xbd\xef\xbf\xbd"},
        {"surrogate \xed\xa0\x80", "surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xff\xfe", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"real \xef\xbf\xbd kept", "real \xef\xbf\xbd kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out;
        Engine::Trace::AppendJsonString(out, c.text);
        nlohmann::json parsed;
        ASSERT_NO_THROW(parsed = nlohmann::json::parse(out)) << out;
        EXPECT_EQ(parsed.get<std::string>(), c.decoded);
    }
}

}  // namespace
