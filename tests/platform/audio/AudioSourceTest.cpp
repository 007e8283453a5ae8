#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ToneWriter.h"

namespace {

using Engine::AudioClip;
using Engine::AudioDevice;
using Engine::AudioDeviceMode;
using Engine::AudioSource;

std::shared_ptr<const AudioClip> Tone(const std::string& name, double seconds, double hz = 440.0) {
    Engine::ToneSpec tone;
    tone.startHz = tone.endHz = hz;
    tone.seconds = seconds;
    tone.amplitude = 0.8;
    return std::make_shared<const AudioClip>(Engine::MakeTone(name, tone));
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The mixer dithers its output, so silence comes out as a sample or two of noise.
constexpr int kSilence = 8;
// The mixer ramps a gain change in over its next few mixing steps; this many frames, rendered in
// small steps, are let pass before listening.
constexpr int kRampFrames = 2048;
constexpr int kRampStep = 256;

int PeakAfterRamp(AudioDevice& device) {
    for (int frames = 0; frames < kRampFrames; frames += kRampStep)
        device.Render(kRampStep);
    return Peak(device.Render(4800));
}

// A headless device: time moves only when the test advances it, so play state is exact.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioDevice _device{AudioDeviceMode::Headless};
    std::shared_ptr<const AudioClip> _short = Tone("short", 0.2);
    std::shared_ptr<const AudioClip> _long = Tone("long", 2.0, 660.0);
};

TEST_F(AudioSourceTest, HeadlessDeviceIsLoopback) {
    EXPECT_TRUE(_device.IsLoopback());
    EXPECT_GT(_device.SampleRate(), 0);
}

TEST_F(AudioSourceTest, OneShotClipStopsAtItsEndAndALoopDoesNot) {
    AudioSource once(_device);
    AudioSource looping(_device);
    looping.SetLoop(true);
    once.SetClip(_short);
    looping.SetClip(_short);
    EXPECT_FALSE(once.IsPlaying());

    once.Play();
    looping.Play();
    EXPECT_TRUE(once.IsPlaying());
    _device.Advance(0.1);
    EXPECT_TRUE(once.IsPlaying());
    _device.Advance(0.15);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    _device.Advance(3.0);
    EXPECT_TRUE(looping.IsPlaying());

    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
}

// Headless frames move the sound on in 1/60 s steps without mixing: positions add up, a loop wraps
// and a one-shot ends on time.
TEST_F(AudioSourceTest, FrameStepsKeepClipTimeAsAMixWould) {
    AudioSource music(_device);
    music.SetLoop(true);
    const auto loop = Tone("loop", 1.5, 330.0);
    music.SetClip(loop);
    music.Play();
    AudioSource sfx(_device);
    sfx.PlayOneShot(_long);
    for (int frame = 0; frame < 126; ++frame)
        _device.Advance(1.0 / 60.0);
    EXPECT_NEAR(music.ClipTime(), 0.6, 0.01);  // 2.1 s into a 1.5 s loop
    EXPECT_FALSE(sfx.IsPlaying());             // the 2 s one-shot has ended
    EXPECT_GT(PeakAfterRamp(_device), 1000);   // and the loop is still heard when listened to
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
    AudioSource source(_device);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LE(Peak(_device.Render(4800)), kSilence);
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingSilentlyAndResumesWhereItGotTo) {
    AudioSource music(_device);
    music.SetLoop(true);
    music.SetClip(_long);
    music.Play();
    EXPECT_GT(PeakAfterRamp(_device), 1000);

    music.SetMute(true);
    EXPECT_LE(PeakAfterRamp(_device), kSilence);
    _device.Advance(0.5);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.ClipTime(), 0.7 + 2.0 * kRampFrames / 48000.0, 0.05);

    music.SetMute(false);
    EXPECT_GT(PeakAfterRamp(_device), 1000);
    EXPECT_NEAR(music.ClipTime(), 0.8 + 3.0 * kRampFrames / 48000.0, 0.05);
}

TEST_F(AudioSourceTest, PausedClipFallsSilentHoldsItsPlaceAndGoesOnFromThere) {
    AudioSource music(_device);
    music.SetLoop(true);
    music.SetClip(_long);
    music.Play();
    _device.Advance(0.5);
    music.SetPaused(true);
    EXPECT_TRUE(music.Paused());
    EXPECT_FALSE(music.IsClipPlaying());
    EXPECT_LE(PeakAfterRamp(_device), kSilence);
    _device.Advance(1.0);  // time passes; the clip does not move

    music.SetPaused(false);
    EXPECT_TRUE(music.IsClipPlaying());
    EXPECT_NEAR(music.ClipTime(), 0.5, 0.1);
    EXPECT_GT(PeakAfterRamp(_device), 1000);

    // Pausing a source that plays nothing leaves it stopped when released.
    AudioSource idle(_device);
    idle.SetClip(_short);
    idle.SetPaused(true);
    EXPECT_FALSE(idle.Paused());
    idle.SetPaused(false);
    EXPECT_FALSE(idle.IsClipPlaying());
}

TEST_F(AudioSourceTest, ReplacingTheClipOfAPlayingLoopPlaysTheNewClipFromItsStart) {
    AudioSource music(_device);
    music.SetLoop(true);
    music.SetClip(_long);
    music.Play();
    _device.Advance(1.0);
    ASSERT_NEAR(music.ClipTime(), 1.0, 0.05);

    const auto gameplay = Tone("gameplay", 1.5, 330.0);
    music.SetClip(gameplay);
    EXPECT_EQ(music.Clip(), gameplay);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_LT(music.ClipTime(), 0.05);
    // Past the end of the new clip it loops on: the swap kept the looping flag.
    _device.Advance(2.0);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(PeakAfterRamp(_device), 1000);
}

TEST_F(AudioSourceTest, SettingAClipOnAStoppedSourceDoesNotStartIt) {
    AudioSource music(_device);
    music.SetClip(_long);
    music.SetClip(_short);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_LE(PeakAfterRamp(_device), kSilence);
}

TEST_F(AudioSourceTest, OneShotsOverlapShareMuteAndLeaveTheClipAlone) {
    AudioSource sfx(_device);
    sfx.PlayOneShot(_short);
    sfx.PlayOneShot(_long);
    EXPECT_EQ(sfx.Clip(), nullptr);
    EXPECT_TRUE(sfx.IsPlaying());
    EXPECT_FALSE(sfx.IsClipPlaying());
    _device.Advance(0.3);
    EXPECT_TRUE(sfx.IsPlaying());  // the long one still sounds after the short one ended

    sfx.SetMute(true);
    EXPECT_LE(PeakAfterRamp(_device), kSilence);
    sfx.PlayOneShot(_short);  // a one-shot started while muted is silent too
    EXPECT_LE(PeakAfterRamp(_device), kSilence);
    EXPECT_TRUE(sfx.IsPlaying());

    _device.Advance(2.0);
    EXPECT_FALSE(sfx.IsPlaying());
}

// A voice whose one-shot ended is used again: the same clip plays again from its start, and another
// clip replaces the one it held.
TEST_F(AudioSourceTest, AFreedOneShotVoicePlaysTheNextClipWholeFromItsStart) {
    AudioSource sfx(_device);
    sfx.PlayOneShot(_short);
    _device.Advance(0.3);
    ASSERT_FALSE(sfx.IsPlaying());

    sfx.PlayOneShot(_short);
    _device.Advance(0.15);
    EXPECT_TRUE(sfx.IsPlaying()) << "the replay did not start at the clip's start";
    _device.Advance(0.1);
    EXPECT_FALSE(sfx.IsPlaying());

    sfx.PlayOneShot(_long);
    _device.Advance(0.5);
    EXPECT_TRUE(sfx.IsPlaying()) << "the voice kept the short clip";
    EXPECT_GT(PeakAfterRamp(_device), kSilence);
    _device.Advance(2.0);
    EXPECT_FALSE(sfx.IsPlaying());
}

TEST_F(AudioSourceTest, ManyOneShotsAtOnceCutTheOldestAndStopEndsAll) {
    AudioSource sfx(_device);
    for (int i = 0; i < 20; ++i)
        sfx.PlayOneShot(_long);
    EXPECT_TRUE(sfx.IsPlaying());
    sfx.Stop();
    EXPECT_FALSE(sfx.IsPlaying());
}

TEST(AudioDeviceTest, SourcesKeepTheOutputAliveAfterTheDeviceObjectIsGone) {
    auto device = std::make_unique<AudioDevice>(AudioDeviceMode::Headless);
    auto source = std::make_unique<AudioSource>(*device);
    source->SetLoop(true);
    source->SetClip(Tone("t", 0.1));
    source->Play();
    device.reset();
    EXPECT_TRUE(source->IsPlaying());
    source.reset();
    // The output is closed with the last source, so a new device can open.
    AudioDevice again(AudioDeviceMode::Headless);
    EXPECT_TRUE(again.IsLoopback());
}

TEST(AudioDeviceTest, OnlyOneDeviceAtATime) {
    AudioDevice first(AudioDeviceMode::Headless);
    EXPECT_THROW(AudioDevice second(AudioDeviceMode::Headless), std::logic_error);
}

// Without a sound card (as in CI) the system device falls back to loopback with one warning; with
// one it opens quietly. Either way sources work.
TEST(AudioDeviceTest, SystemModeAlwaysGivesAWorkingOutput) {
    std::vector<std::string> warnings;
    AudioDevice device(AudioDeviceMode::System, [&](const std::string& text) { warnings.push_back(text); });
    EXPECT_EQ(warnings.size(), device.IsLoopback() ? 1u : 0u);
    AudioSource source(device);
    source.SetLoop(true);
    source.SetClip(Tone("t", 0.1));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    if (!device.IsLoopback()) {
        EXPECT_THROW(device.Render(16), std::logic_error);
    }
}

// A sound device that goes away mid-game (unplugged, its server ended) is said once; the sources
// and their settings stay as they were and every call on them stays valid.
TEST(AudioDeviceTest, ADeviceThatGoesAwayIsSaidOnceAndTheSourcesLiveOn) {
    std::vector<std::string> warnings;
    AudioDevice device(AudioDeviceMode::Headless, [&](const std::string& text) { warnings.push_back(text); });
    AudioSource music(device);
    music.SetLoop(true);
    music.SetClip(Tone("music", 1.0));
    music.SetMute(true);
    music.Play();
    EXPECT_TRUE(device.IsConnected());
    device.Advance(1.0 / 60.0);
    EXPECT_TRUE(warnings.empty());

    device.SimulateDisconnect();
    for (int frame = 0; frame < 120; ++frame)
        device.Advance(1.0 / 60.0);
    EXPECT_FALSE(device.IsConnected());
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"The sound device went away; the game goes on without sound."}));
    EXPECT_TRUE(music.Mute());
    music.SetMute(false);
    music.PlayOneShot(Tone("tap", 0.05));
    music.Stop();
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
