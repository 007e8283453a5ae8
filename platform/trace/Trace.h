#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// One line of the trace being written: fields are appended in call order, the line is written when
// the builder goes out of scope. Costs nothing (no allocation) when no trace is open.
class TraceLine final {
public:
    explicit TraceLine(const char* event);
    TraceLine(const TraceLine&) = delete;
    TraceLine& operator=(const TraceLine&) = delete;
    ~TraceLine();

    TraceLine& Str(const char* key, std::string_view value);
    TraceLine& Int(const char* key, long long value);
    TraceLine& Num(const char* key, double value);
    TraceLine& Bool(const char* key, bool value);
    // A value that is already JSON text (an object or array).
    TraceLine& Raw(const char* key, std::string_view json);

private:
    void Key(const char* key);
    bool _on;
    std::string _line;
};

// The trace: one JSON object per line with the frame number, the unscaled time and the event.
class Trace final {
public:
    // Starts writing to path; false when the file cannot be opened.
    static bool Open(const std::string& path);
    static void Close();
    static bool enabled();
    // True once a line could not be written since the last Open.
    static bool failed();
    // The clocks stamped on every line.
    static void SetClock(int frame, double unscaledTime);
    // How often (in frames) the game traces the path of the ball while a stage is played; 0: never.
    static void SetPathEvery(int frames);
    static int pathEvery();
    // Appends a JSON string literal (quoted, escaped) to out.
    static void AppendJsonString(std::string& out, std::string_view text);

private:
    friend class TraceLine;
};

}  // namespace Engine
