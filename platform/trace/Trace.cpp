/*
 * Builds JSON records in memory and appends them to one process-wide stdio file. Open chooses the
 * file and SetClock stores the frame and time that later records copy. A TraceLine's constructor
 * writes the opening fields, its chained setters add more, and its destructor closes the object
 * and writes it out.
 */
#include "platform/trace/Trace.h"

#include "platform/core/Utf8.h"

#include <cmath>
#include <cstdio>

namespace Engine {
namespace {
struct TraceState {
    std::FILE* file = nullptr;
    bool failed = false;  // a line could not be written (a full disk, say): the trace is incomplete
    int frame = 0;
    double time = 0.0;
};
TraceState& S() {
    static TraceState state;
    return state;
}

// JSON has no NaN or infinity, so those become null. Six significant digits are kept: 1234.5678 is
// written as 1234.57.
void AppendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out += buf;
}
}  // namespace

bool Trace::Open(const std::string& path) {
    // Closing first releases a file still open from an earlier call; mode "w" then empties the new
    // one.
    Close();
    S().failed = false;
    S().file = std::fopen(path.c_str(), "w");
    return S().file != nullptr;
}

void Trace::Close() {
    if (S().file)
        std::fclose(S().file);
    // The null pointer is what marks tracing as off, and it makes a second Close harmless. The
    // failed flag survives until the next Open.
    S().file = nullptr;
}

namespace {
int g_pathEvery = 0;
}  // namespace

void Trace::SetPathEvery(int frames) {
    g_pathEvery = frames > 0 ? frames : 0;
}

int Trace::pathEvery() {
    return g_pathEvery;
}

bool Trace::enabled() {
    return S().file != nullptr;
}

bool Trace::failed() {
    return S().failed;
}

void Trace::SetClock(int frame, double unscaledTime) {
    S().frame = frame;
    S().time = unscaledTime;
}

void Trace::AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // No step in the loop header: the multi-byte branch advances i through Decode, the other cases
    // at the bottom.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else if (c >= 0x80) {
                    // Whole code points pass as they are; a malformed byte becomes U+FFFD, so the
                    // line stays valid JSON whatever a text holds.
                    const std::size_t start = i;
                    // A replacement result after a single byte means malformed input; a genuine
                    // U+FFFD takes three bytes and is copied unchanged.
                    if (Utf8::Decode(text, i) == Utf8::kReplacement && i == start + 1)
                        out += "\\ufffd";
                    else
                        out.append(text.substr(start, i - start));
                    continue;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

// Frame 12 at 0.5 s with event "win" starts {"f":12,"t":0.5,"e":"win" and leaves the brace open
// for later fields.
TraceLine::TraceLine(const char* event) : _on(S().file != nullptr) {
    if (!_on)
        return;
    std::string& l = _line;
    l += "{\"f\":";
    l += std::to_string(S().frame);
    l += ",\"t\":";
    AppendNumber(l, S().time);
    l += ",\"e\":";
    Trace::AppendJsonString(l, event);
}

TraceLine::~TraceLine() {
    if (!_on)
        return;
    // The trace may have been closed since this line was begun; the line is then dropped.
    if (!S().file)
        return;
    _line += "}\n";
    // Flushing per line hands each record to the system at once, so a later crash does not lose
    // it.
    const bool written = std::fwrite(_line.data(), 1, _line.size(), S().file) == _line.size();
    if ((!written || std::fflush(S().file) != 0) && !S().failed) {
        // Said once, straight to the terminal: the log's own lines go to this trace too.
        S().failed = true;
        std::fputs("tiletube: the trace file could not be written; its later lines are lost\n", stderr);
    }
}

// The leading comma is valid because the constructor has already written fields.
void TraceLine::Key(const char* key) {
    _line += ',';
    Trace::AppendJsonString(_line, key);
    _line += ':';
}

TraceLine& TraceLine::Str(const char* key, std::string_view value) {
    if (!_on)
        return *this;
    Key(key);
    Trace::AppendJsonString(_line, value);
    return *this;
}

TraceLine& TraceLine::Int(const char* key, long long value) {
    if (!_on)
        return *this;
    Key(key);
    _line += std::to_string(value);
    return *this;
}

TraceLine& TraceLine::Num(const char* key, double value) {
    if (!_on)
        return *this;
    Key(key);
    AppendNumber(_line, value);
    return *this;
}

TraceLine& TraceLine::Bool(const char* key, bool value) {
    if (!_on)
        return *this;
    Key(key);
    _line += value ? "true" : "false";
    return *this;
}

// The text goes in unescaped and unchecked, so it must be one complete value such as [1,2].
TraceLine& TraceLine::Raw(const char* key, std::string_view json) {
    if (!_on)
        return *this;
    Key(key);
    _line += json;
    return *this;
}

}  // namespace Engine
