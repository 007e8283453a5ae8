#include <cstdio>
#include <string>

#include "frame/GameTypes.h"
#include "platform/runtime/EngineOptions.h"
#include "platform/runtime/GameRunner.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(Engine::UsageText(), stdout);
            return 0;
        }
    }
    Engine::EngineOptions options;
    std::string error;
    if (!Engine::ParseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "tiletube: %s\n%s", error.c_str(), Engine::UsageText());
        return 2;
    }
    Scripts::RegisterGameTypes();
    Engine::GameRunner runner;
    return runner.Run(options);
}
