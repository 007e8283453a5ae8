// The scripted input reader on a whole file, then the frames it would play.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/assets/DataErrors.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id in the name keeps fuzzers running side by side from overwriting each other's
    // file; within one process each input replaces the last.
    static const std::string path = "/tmp/tiletube_fuzz_script_" + std::to_string(::getpid()) + ".jsonl";
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Load opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::ScriptedInput script;
    Engine::DataErrors errors;
    if (script.Load(path, errors)) {
        // Input state is global, so what the previous script left behind is cleared first.
        Engine::Input::Reset();
        // The limit of 200 frames bounds the run when a script's events lie far in the future.
        for (int frame = 0; frame < 200 && !script.Finished(); ++frame) {
            Engine::Input::BeginFrame();
            script.Apply(frame);
        }
    }
    return 0;
}
