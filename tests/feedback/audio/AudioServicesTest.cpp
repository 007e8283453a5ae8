/*
 * Runs the real MusicService and SfxService on small generated WAV files, a headless audio device
 * and an in-memory settings store. A test adjusts the configs or the store first and then calls
 * Build, because that is where the services are constructed from them. After that, stage events
 * and direct calls drive the services. Results are read back from the named audio sources in the
 * world, from the store, and from the trace, where Take hands over the entries gathered so far and
 * removes them. Time stands still until a test calls Play.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "feedback/audio/AudioSourceComponent.h"
#include "feedback/audio/MusicService.h"
#include "feedback/audio/SfxService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ToneWriter.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Device.h"
#include "platform/scene/World.h"
#include "tests/frame/fixture/StandalonePause.h"
#include "tests/publisher/FakeStagesService.h"
#include "tests/publisher/TraceCapture.h"

using namespace Scripts::Audio;
using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// Writes the test sounds once; themes long enough to be still playing after the test's steps.
fs::path SoundsDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "tiletube_audio_services";
        const std::pair<const char*, double> sounds[] = {
            {"Menu", 3.0}, {"Play", 3.0}, {"Pos", 0.1},   {"Neg", 0.1},  {"Buy", 0.1},   {"Win", 0.3},
            {"Lose", 0.3}, {"Got", 0.1},  {"Clear", 0.1}, {"Ring", 0.1}, {"Crash", 0.1},
        };
        for (const auto& [name, seconds] : sounds) {
            Engine::ToneSpec tone;
            tone.seconds = seconds;
            tone.sampleRate = 8000;
            // The file name without its extension becomes the clip's name, so Menu.wav is what the
            // tests later see as "Menu" in Clip()->Name() and in the trace.
            Engine::WriteWavFile(d / (std::string(name) + ".wav"), Engine::MakeTone(name, tone));
        }
        return d;
    }();
    return dir;
}

Engine::SoundRef Sound(const char* name) {
    return Engine::SoundRef{{(SoundsDir() / (std::string(name) + ".wav")).string()}};
}

// The services are held by pointer and made in Build, not in SetUp, so that a test can first edit
// a config, seed the store or remove the device, and can also build a second time.
class AudioServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::SetStore(&store);
        // The third slot is the audio device; the application and haptics slots stay empty because
        // these services are tested without them.
        Engine::Device::Set(nullptr, nullptr, &device);
        musicConfig.themeMainMenu = Sound("Menu");
        musicConfig.themeGameplay = Sound("Play");
        sfxConfig.tapPositive = Sound("Pos");
        sfxConfig.tapNegative = Sound("Neg");
        sfxConfig.tapPurchase = Sound("Buy");
        sfxConfig.stageSuccess = Sound("Win");
        sfxConfig.stageFailure = Sound("Lose");
        sfxConfig.tileCollected = Sound("Got");
        sfxConfig.groupCleared = Sound("Clear");
        sfxConfig.ringPassed = Sound("Ring");
        sfxConfig.ballCrashed = Sound("Crash");
    }
    void TearDown() override {
        world.Clear();
        music.reset();
        sfx.reset();
        // Device and PlayerPrefs keep process-wide pointers to members of this fixture. They are
        // cleared here because the members are destroyed right after TearDown, and the next test
        // would otherwise start with dangling pointers.
        Engine::Device::Set(nullptr, nullptr, nullptr);
        Engine::PlayerPrefs::SetStore(nullptr);
    }
    void Build() {
        music = std::make_unique<MusicService>();
        music->Construct(musicConfig, stages, pause.service);
        sfx = std::make_unique<SfxService>();
        sfx->Construct(sfxConfig, stages);
    }
    // Finds the source by the name of the object that Build brought into the world. The reference
    // ends with world.Clear(), so a test that rebuilds has to ask for its sources again.
    AudioSourceComponent& Source(const char* objectName) {
        Engine::GameObject* o = world.Find(objectName);
        EXPECT_NE(o, nullptr) << objectName;
        return *o->GetComponent<AudioSourceComponent>();
    }
    // Moves the scene and the device forward together in frames of 1/60 s, so that neither clock
    // runs ahead of the other. The frame count is truncated: 0.5 s gives 30 frames and 0.2 s gives
    // 12.
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            world.Step(1.0f / 60.0f);
            device.Advance(1.0 / 60.0);
        }
    }

    TestSupport::TraceCapture trace{"audio_services"};
    Engine::SqlitePrefsStore store{":memory:"};
    Engine::AudioDevice device{Engine::AudioDeviceMode::Headless};
    Engine::World world;
    TestSupport::FakeStagesService stages;
    TestSupport::StandalonePause pause;
    MusicConfig musicConfig;
    SfxConfig sfxConfig;
    std::unique_ptr<MusicService> music;
    std::unique_ptr<SfxService> sfx;
};

}  // namespace

TEST_F(AudioServicesTest, FirstStartPlaysTheMenuThemeAudiblyAndWritesNothing) {
    Build();
    AudioSourceComponent& source = Source("AudioMusicSource");
    EXPECT_TRUE(music->IsMusicEnabled());
    EXPECT_TRUE(sfx->IsSfxEnabled());
    EXPECT_EQ(source.Clip()->Name(), "Menu");
    EXPECT_TRUE(source.Loop());
    EXPECT_TRUE(source.IsClipPlaying());
    EXPECT_FALSE(source.Mute());
    EXPECT_FALSE(Source("AudioSfxSource").Mute());
    // Being on is a default that is not written back: a missing key still reads as enabled after
    // the services have started.
    EXPECT_FALSE(store.HasKey("MusicEnabled"));
    EXPECT_FALSE(store.HasKey("SfxEnabled"));
    EXPECT_EQ(trace.Take("music"), (std::vector<json>{{{"clip", "Menu"}}}));
    EXPECT_TRUE(trace.Take("mute").empty());  // nothing was muted
}

TEST_F(AudioServicesTest, ThemeFollowsTheStageFlowAndNeverFallsSilent) {
    Build();
    AudioSourceComponent& source = Source("AudioMusicSource");
    // Drops the entry for the menu theme that Build started, so the final comparison holds just
    // the changes made by the stage events.
    trace.Take("music");
    Play(0.5);
    stages.StartCurrentStage();
    EXPECT_EQ(source.Clip()->Name(), "Play");
    Play(0.2);
    EXPECT_TRUE(source.IsClipPlaying());
    stages.FinishStageFailure(0);
    EXPECT_EQ(source.Clip()->Name(), "Menu");
    stages.StartCurrentStage();
    stages.FinishStageSuccess(0);
    stages.SkipCurrentStage();  // changes nothing
    EXPECT_EQ(source.Clip()->Name(), "Menu");
    Play(0.2);
    EXPECT_TRUE(source.IsClipPlaying());
    // Start, failure, start and success give Play, Menu, Play, Menu. The skip comes when the menu
    // theme is already on and adds no fifth entry.
    EXPECT_EQ(
        trace.Take("music"),
        (std::vector<json>{{{"clip", "Play"}}, {{"clip", "Menu"}}, {{"clip", "Play"}}, {{"clip", "Menu"}}}));
}

TEST_F(AudioServicesTest, StoredSwitchesAreReadAndTogglesStoreAndMuteWithoutStopping) {
    struct Case {
        int stored;  // -1: no key
        bool on;
        int storedAfterToggle;
    };
    // Only a stored 1 or a missing key means on; 2 counts as off just like 0. Toggling then writes
    // a plain 0 or 1, so a stored 2 becomes 1.
    const Case cases[] = {{-1, true, 0}, {1, true, 0}, {0, false, 1}, {2, false, 1}};
    Engine::Connections connections;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The sources of the previous pass must go first, or the lookup by name after Build could
        // return an old one.
        world.Clear();
        store.DeleteKey("MusicEnabled");
        store.DeleteKey("SfxEnabled");
        if (c.stored >= 0) {
            store.SetInt("MusicEnabled", c.stored);
            store.SetInt("SfxEnabled", c.stored);
        }
        Build();
        AudioSourceComponent& musicSource = Source("AudioMusicSource");
        AudioSourceComponent& sfxSource = Source("AudioSfxSource");
        EXPECT_EQ(music->IsMusicEnabled(), c.on);
        EXPECT_EQ(sfx->IsSfxEnabled(), c.on);
        EXPECT_EQ(musicSource.Mute(), !c.on);
        EXPECT_EQ(sfxSource.Mute(), !c.on);
        Play(0.5);
        // About 0.5 s into a 3 s theme. The later reading is taken near 1.0 s, well before the
        // loop wraps to zero, so a plain greater-than is enough to show that the theme was not
        // restarted.
        const double before = musicSource.ClipTime();

        int musicChanged = 0;
        int sfxChanged = 0;
        connections.Add(music->OnMusicEnabledChanged(), [&] { ++musicChanged; });
        connections.Add(sfx->OnSfxEnabledChanged(), [&] { ++sfxChanged; });
        // Clears what building may have logged, for instance when the stored value starts the
        // sources muted, so that the comparison below sees the two toggles alone.
        trace.Take("mute");
        music->ToggleMusicEnabled();
        sfx->ToggleSfxEnabled();
        EXPECT_EQ(store.GetInt("MusicEnabled", -1), c.storedAfterToggle);
        EXPECT_EQ(store.GetInt("SfxEnabled", -1), c.storedAfterToggle);
        EXPECT_EQ(musicChanged, 1);
        EXPECT_EQ(sfxChanged, 1);
        // After the toggle the mute flag equals the old state: a switch that was on is now off,
        // and so muted.
        EXPECT_EQ(musicSource.Mute(), c.on);
        EXPECT_EQ(sfxSource.Mute(), c.on);
        EXPECT_EQ(trace.Take("mute"), (std::vector<json>{{{"source", "music"}, {"muted", c.on}},
                                                         {{"source", "sfx"}, {"muted", c.on}}}));
        // The theme runs on where it had got to, muted or not.
        Play(0.5);
        EXPECT_TRUE(musicSource.IsClipPlaying());
        EXPECT_GT(musicSource.ClipTime(), before);
    }
}

TEST_F(AudioServicesTest, EffectsPlayTheirClipsAlsoWhileMuted) {
    store.SetInt("SfxEnabled", 0);
    Build();
    AudioSourceComponent& source = Source("AudioSfxSource");
    EXPECT_FALSE(source.Loop());
    sfx->PlayUiTapPositive();
    sfx->PlayUiTapNegative();
    sfx->PlayUiTapPurchase();
    stages.FinishStageSuccess(0);
    stages.FinishStageFailure(0);
    // A skipped stage has no sound of its own, which is why ten calls leave nine entries in the
    // trace.
    stages.SkipCurrentStage();
    sfx->PlayTileCollected();
    sfx->PlayGroupCleared();
    sfx->PlayRingPassed();
    sfx->PlayBallCrashed();
    EXPECT_TRUE(source.Mute());
    // The device is not advanced in this test, so even the clips of 0.1 s have not run out yet.
    EXPECT_TRUE(source.IsPlaying());  // sounding, silently
    EXPECT_EQ(trace.Take("sfx"), (std::vector<json>{{{"clip", "Pos"}},
                                                    {{"clip", "Neg"}},
                                                    {{"clip", "Buy"}},
                                                    {{"clip", "Win"}},
                                                    {{"clip", "Lose"}},
                                                    {{"clip", "Got"}},
                                                    {{"clip", "Clear"}},
                                                    {{"clip", "Ring"}},
                                                    {{"clip", "Crash"}}}));
}

TEST_F(AudioServicesTest, AnOccasionWithoutASoundStaysSilent) {
    // Emptied before Build so that the service is constructed without this sound. The tile sound
    // that follows shows that the gap affects nothing else.
    sfxConfig.ringPassed = {};
    Build();
    sfx->PlayRingPassed();
    sfx->PlayTileCollected();
    EXPECT_EQ(trace.Take("sfx"), (std::vector<json>{{{"clip", "Got"}}}));
}

TEST_F(AudioServicesTest, WithoutASoundDeviceTheServicesKeepTheirState) {
    // Takes away the device that SetUp installed, before the services exist, so they never see
    // one.
    Engine::Device::Set(nullptr, nullptr, nullptr);
    Build();
    AudioSourceComponent& source = Source("AudioMusicSource");
    EXPECT_TRUE(source.IsClipPlaying());
    music->ToggleMusicEnabled();
    EXPECT_TRUE(source.Mute());
    sfx->PlayUiTapPositive();
    // The trace records that an effect was requested, so the entry appears even though no device
    // can sound it.
    EXPECT_EQ(trace.Take("sfx").size(), 1u);
}
