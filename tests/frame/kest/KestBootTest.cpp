#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/FrameTypes.h"
#include "frame/kest/KestRemoteConfigEvents.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/PlatformTypes.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/LocalSdkConfig.h"
#include "publisher/PublisherTypes.h"
#include "publisher/kest/KestRemoteConfig.h"
#include "tests/publisher/LogCapture.h"

using Engine::Quor::LocalSdk;

namespace {

// The boot scene of the fixture lists the initializer last: its execution order must still put the
// SDK's set-up before the flags controller is created.
class KestBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterPlatformTypes();
        Scripts::RegisterFrameTypes();
        Scripts::RegisterPublisherTypes();
        LocalSdk::Reset();
        Scripts::KEST::KestRemoteConfigEvents::Reset();
        Engine::PlayerPrefs::SetStore(&store);
        Engine::DataErrors errors;
        db.LoadAll(errors);
        ASSERT_TRUE(errors.empty()) << errors.lines().front();
        world.SetSceneBuilder(&db);
        connections.Add(world.sceneLoaded, [this](Engine::Scene& s, Engine::LoadSceneMode) {
            events.push_back("loaded " + s.name() + "@" + std::to_string(world.time().frameCount - base));
        });
        connections.Add(world.sceneUnloaded,
                        [this](Engine::Scene& s) { events.push_back("unloaded " + s.name()); });
        connections.Add(Scripts::KEST::KestRemoteConfigEvents::RemoteConfigLoaded(), [this](bool v) {
            events.push_back(std::string("flags ") + (v ? "true" : "false") + "@" +
                             std::to_string(world.time().frameCount - base));
        });
    }
    void TearDown() override {
        world.Clear();
        Scripts::KEST::KestRemoteConfigEvents::Reset();
        LocalSdk::Reset();
        Engine::PlayerPrefs::SetStore(nullptr);
    }
    void Run(int frames) {
        base = world.time().frameCount;
        world.LoadSceneAsync(0);
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / 60.0f);
    }

    TestSupport::LogCapture log;
    Engine::SqlitePrefsStore store{":memory:"};
    Engine::AssetDatabase db{TILETUBE_TEST_DIR "/frame/kest/fixture"};
    Engine::World world;
    std::vector<std::string> events;
    int base = 0;                     // frame on which the boot scene loads
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

}  // namespace

TEST_F(KestBootTest, CoreSceneLoadsOnlyOnceTheFlagsSettled) {
    struct Case {
        float fetchDelay;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Settled while the controller is created, before the loader subscribed: the loader still
        // requests the core scene on its first frame.
        {0.0f, {"flags true@0", "loaded Boot@0", "loaded Core@1", "unloaded Boot", "loaded Extra@2"}},
        {0.5f, {"loaded Boot@0", "flags true@30", "loaded Core@31", "unloaded Boot", "loaded Extra@32"}},
        // Never settled by the SDK: the time-out, 4 s after the controller was created.
        {-1.0f, {"loaded Boot@0", "flags false@240", "loaded Core@241", "unloaded Boot", "loaded Extra@242"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fetchDelay);
        world.Clear();
        LocalSdk::Reset();
        Scripts::KEST::KestRemoteConfigEvents::Reset();
        events.clear();
        auto* flags = db.Get<Scripts::KEST::KestRemoteConfig>("BootFlags");
        flags->SetFeatureState("Flag", false);
        db.Get<Engine::Quor::LocalSdkConfig>("BootSdk")->remoteFetchDelay = c.fetchDelay;
        Run(260);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(flags->IsFeatureEnabled("Flag"), c.fetchDelay >= 0.0f);
        EXPECT_TRUE(LocalSdk::IsConfigured());
    }
}
