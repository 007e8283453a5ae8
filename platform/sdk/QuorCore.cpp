#include "platform/sdk/QuorCore.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#ifndef __EMSCRIPTEN__
#include "platform/prefs/SqlitePrefsStore.h"
#endif
#include "platform/scene/World.h"
#include "platform/sdk/AdvertOverlay.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/LocalSdkConfig.h"

namespace Engine::Quor {
namespace {

// The name of the config asset the SDK prefers when data holds more than one.
constexpr const char* kConfigName = "LocalSdkConfig";

// Counts set-ups, so that a clock hook left on an older world stops driving the SDK.
int g_generation = 0;
// The SDK's clock on the current world's input phase; a new set-up replaces it.
ScopedConnection g_clock;
// Ends the SDK's session when the world it was set up on is torn down, so the next game's set-up
// starts from scratch rather than being refused as a second one.
ScopedConnection g_teardown;

const LocalSdkConfig* FindConfig() {
    AssetDatabase* db = AssetDatabase::Current();
    if (!db)
        return nullptr;
    if (auto* named = db->Get<LocalSdkConfig>(kConfigName))
        return named;
    const std::vector<LocalSdkConfig*> all = db->All<LocalSdkConfig>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace

void QuorCore::Setup() {
    if (LocalSdk::IsConfigured()) {
        Log::Warning("Quor: Setup called again; ignored");
        return;
    }
    const LocalSdkConfig* config = FindConfig();
    if (!config)
        Log::Warning("Quor: no LocalSdkConfig in data; remote fetch never completes, no adverts");
#ifndef __EMSCRIPTEN__
    // Only a settings database on disk gets an analytics file beside it (none in a browser), and
    // only when the SDK's config asks for one.
    if (const auto* sqlite = dynamic_cast<const SqlitePrefsStore*>(PlayerPrefs::store());
        sqlite && config && config->analyticsLog)
        LocalSdk::SetAnalyticsFile(LocalSdk::AnalyticsFileBeside(sqlite->Path()));
#endif
    LocalSdk::Configure(config);

    // The SDK keeps real time: it runs on while the game's time scale is 0.
    if (World* world = World::Current()) {
        // The SDK draws its own adverts, over the game.
        AdvertOverlay::Create(*world);
        const int generation = ++g_generation;
        auto last = std::make_shared<double>(world->time().unscaledTime);
        g_clock = world->inputPhase.Add([world, generation, last] {
            if (generation != g_generation || !LocalSdk::IsConfigured())
                return;
            const double now = world->time().unscaledTime;
            LocalSdk::Advance(now - *last);
            *last = now;
        });
        g_teardown = world->tearingDown.Add([] {
            g_clock.Disconnect();
            LocalSdk::EndSession();
        });
    }
}

}  // namespace Engine::Quor
