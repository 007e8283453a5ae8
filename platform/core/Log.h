#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The game's log. Every line goes to every sink (stderr by default, the trace when one is written).
class Log final {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text);

    // Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Whether lines also go to stderr (on by default; tests may silence it).
    static void SetEcho(bool echo);
    static const char* LevelName(LogLevel level);
};

}  // namespace Engine
