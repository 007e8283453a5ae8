// The remote feature flags as the game settles them: the SDK's remote values read as booleans, or a
// stored override string split into one state per feature. The first byte chooses which; the rest
// is the override text, or lines of "feature=value" remote values (each feature also listed).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "frame/kest/KestRemoteConfigEvents.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/LocalSdkConfig.h"
#include "publisher/kest/KestPrefsStrings.h"
#include "publisher/kest/KestRemoteConfigController.h"

using namespace Scripts::KEST;
using Engine::Quor::LocalSdk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser runs once per process, so the log echo is turned off on the first
    // input only.
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    if (size == 0)
        return 0;
    // The in-memory store is shared by all inputs of the process, which is why the override key is
    // deleted before each use below.
    static Engine::SqlitePrefsStore store(":memory:");
    Engine::PlayerPrefs::SetStore(&store);
    LocalSdk::Reset();
    // Forgetting an earlier raise ties the WasRaised test below to this input alone.
    KestRemoteConfigEvents::Reset();

    // Only the lowest bit counts: a first byte of 3 selects the override text, 2 selects the
    // remote values.
    const bool overridden = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    KestRemoteConfig flags;
    flags.configurableFeatures = {{"Tutorial", true}, {"Shop", false}, {"Ads", true}};
    Engine::Quor::LocalSdkConfig sdk;
    sdk.remoteFetchDelay = 0.0f;
    Engine::PlayerPrefs::DeleteKey(KestPrefsStrings::OVERRIDE_TEST_GROUP);
    if (overridden) {
        Engine::PlayerPrefs::SetString(KestPrefsStrings::OVERRIDE_TEST_GROUP, text);
    } else {
        std::size_t start = 0;
        // The size limit counts the three fixed features, so at most 61 are added from the text.
        while (start <= text.size() && flags.configurableFeatures.size() < 64) {
            // Without a further newline, find gives npos and min cuts it to the text's end. For
            // "Shop=true\nAds=no" (16 characters) the lines end at 9 and 16; start becomes 10,
            // then 17, which ends the loop.
            const auto end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            const auto eq = line.find('=');
            if (eq != std::string::npos) {
                // The split is at the first equals sign, so later ones stay in the value. A
                // repeated feature overwrites its remote value but is listed again.
                sdk.remoteValues[line.substr(0, eq)] = line.substr(eq + 1);
                // The listed state comes from the parity of the line length: "Shop=true" has 9
                // characters and gives true, "Ads=no" has 6 and gives false.
                flags.configurableFeatures.push_back({line.substr(0, eq), (line.size() & 1) != 0});
            }
            start = end + 1;
        }
    }
    // The SDK is given the address of a local, so it is reset below before this function returns.
    LocalSdk::Configure(&sdk);
    {
        Engine::World world;
        Engine::GameObject* object = world.CreateObject("RemoteConfig");
        world.BeginBuild(*object);
        auto* controller = object->AddComponent<KestRemoteConfigController>();
        // The flags are assigned between BeginBuild and EndBuild, so the controller has them
        // before its object's build ends.
        controller->remoteConfigFile = &flags;
        world.EndBuild(*object);
        // The fetch delay is zero, so three frames, each a world step followed by an SDK step,
        // must be enough to settle the flags.
        for (int frame = 0; frame < 3; ++frame) {
            world.Step(1.0f / 60.0f);
            LocalSdk::Advance(1.0 / 60.0);
        }
        if (!KestRemoteConfigEvents::WasRaised())
            __builtin_trap();  // the flags never settled
        // The answers are discarded; the point is that each listed feature, duplicates included,
        // can be looked up.
        for (const auto& feature : flags.configurableFeatures)
            (void)flags.IsFeatureEnabled(feature.featureId);
        world.Clear();
    }
    LocalSdk::Reset();
    KestRemoteConfigEvents::Reset();
    // Detaches the store so that PlayerPrefs holds no pointer to it between inputs.
    Engine::PlayerPrefs::SetStore(nullptr);
    return 0;
}
