/*
 * Writes each log line to stderr, unless echo is off, and then passes it to the sinks in the order
 * they were added. The sink list, id counter and echo flag are shared by the whole process without
 * a lock.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <vector>

namespace Engine {
namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
int g_nextSink = 1;
bool g_echo = true;
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, const std::string& text) {
    if (g_echo)
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    // A sink must not add or remove sinks while it runs, since that changes the vector under this
    // loop.
    for (const auto& s : Sinks())
        s.sink(level, text);
}

int Log::AddSink(Sink sink) {
    Sinks().push_back({g_nextSink, std::move(sink)});
    // An id is not handed out again after removal, so removing it twice does nothing.
    return g_nextSink++;
}

void Log::RemoveSink(int id) {
    std::erase_if(Sinks(), [id](const SinkEntry& s) { return s.id == id; });
}

void Log::SetEcho(bool echo) {
    g_echo = echo;
}

}  // namespace Engine
