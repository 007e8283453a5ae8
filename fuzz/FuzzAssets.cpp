// The data loader on the shipped data set, loaded once: each input is one more file read against
// it as the game reads its files. The first byte chooses a config asset, a scene or a template;
// the rest is the file's text. Config assets are read and linked (their own checks included),
// scenes and templates are built off-line as the data check builds them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/GameTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::AssetDatabase* db = [] {
        Engine::Log::SetEcho(false);
        Scripts::RegisterGameTypes();
        auto* loaded = new Engine::AssetDatabase(TILETUBE_DATA_DIR);
        Engine::DataErrors errors;
        loaded->LoadAll(errors);
        if (!errors.empty())
            __builtin_trap();  // the shipped data must load clean
        return loaded;
    }();
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Engine::DataErrors errors;
    switch (data[0] % 3) {
        case 0:
            (void)db->LoadAssetFromText("fuzz/Fuzz.json", text, errors);
            break;
        case 1:
            db->CheckTreeText("scenes/Fuzz.json", text, true, errors);
            break;
        default:
            db->CheckTreeText("templates/Fuzz.json", text, false, errors);
            break;
    }
    return 0;
}
