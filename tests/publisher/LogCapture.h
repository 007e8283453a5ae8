/*
 * Registers a log sink for the lifetime of the object and stores each line with its level, in
 * order of arrival, for tests to search or list.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace TestSupport {

// Collects every log line while it lives, and keeps stderr quiet.
class LogCapture final {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    LogCapture() {
        Engine::Log::SetEcho(false);
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, const std::string& text) {
            lines.push_back({level, text});
        });
    }
    ~LogCapture() {
        Engine::Log::RemoveSink(_sink);
        Engine::Log::SetEcho(true);
    }
    // The sink holds this object's address and a copy would share its sink id, so the copy's
    // destructor would end the original's capture.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Matches level and whole text exactly; part of a message is not enough.
    bool Has(Engine::LogLevel level, const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Line& l) { return l.level == level && l.text == text; });
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Line& l : lines)
            out.push_back(l.text);
        return out;
    }

    std::vector<Line> lines;

private:
    int _sink = 0;
};

}  // namespace TestSupport
