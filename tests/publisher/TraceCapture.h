#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/runtime/EngineTraceRecorder.h"
#include "platform/trace/Trace.h"
#include "tools/trace/TraceRecorder.h"

namespace TestSupport {

// Writes the trace to a file of its own while it lives, with both recorders listening; Take() reads
// what was written since the last Take.
class TraceCapture final {
public:
    explicit TraceCapture(const std::string& name)
        : _path(std::filesystem::temp_directory_path() / ("tiletube_trace_" + name + ".jsonl")) {
        Engine::Trace::Open(_path.string());
    }
    ~TraceCapture() { Engine::Trace::Close(); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // The lines of event e written since the last Take (other events are dropped), without the clock fields.
    std::vector<nlohmann::json> Take(const std::string& e) {
        Engine::Trace::Close();
        std::vector<nlohmann::json> out;
        std::ifstream in(_path);
        for (std::string line; std::getline(in, line);) {
            nlohmann::json j = nlohmann::json::parse(line);
            if (j["e"] == e) {
                j.erase("f");
                j.erase("t");
                j.erase("e");
                out.push_back(j);
            }
        }
        // Reopening starts the file over.
        Engine::Trace::Open(_path.string());
        return out;
    }

private:
    std::filesystem::path _path;
    Engine::EngineTraceRecorder _engineRecorder;
    Engine::Connections _gameRecorder = Scripts::Tools::TraceRecorder::WatchClassEvents();
};

}  // namespace TestSupport
