#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/ToneWriter.h"

namespace {

using Engine::AudioClip;
using Engine::MakeTone;
using Engine::ToneSpec;
using Engine::WriteWavFile;

const std::filesystem::path kFixtures = std::filesystem::path(TILETUBE_TEST_DIR) / "platform/audio/fixtures";

// Sign changes of one channel over a frame range: twice the cycles of a clean tone.
int ZeroCrossings(const AudioClip& clip, int channel, std::size_t firstFrame, std::size_t endFrame) {
    int crossings = 0;
    const auto& s = clip.Samples();
    const auto at = [&](std::size_t frame) { return s[frame * clip.Channels() + channel]; };
    for (std::size_t f = firstFrame + 1; f < endFrame; ++f) {
        if ((at(f - 1) < 0) != (at(f) < 0))
            ++crossings;
    }
    return crossings;
}

double Rms(const AudioClip& clip, int channel) {
    double sum = 0.0;
    for (std::size_t f = 0; f < clip.FrameCount(); ++f) {
        const double v = clip.Samples()[f * clip.Channels() + channel];
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(clip.FrameCount(), 1)));
}

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("tiletube_clip_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::filesystem::path WriteBytes(const std::string& name, const std::string& bytes) const {
        auto path = _dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path _dir;
};

TEST_F(AudioClipTest, WrittenWavLoadsBackWithSameFormatAndSamples) {
    struct Case {
        int channels;
        int rate;
        int bits;
        int tolerance;  // an 8-bit file keeps only the top byte of each sample
    };
    const Case cases[] = {{1, 44100, 16, 0}, {2, 22050, 16, 0}, {1, 8000, 8, 128}, {2, 11025, 8, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + "ch " + std::to_string(c.bits) + "bit");
        ToneSpec shape;
        shape.channels = c.channels;
        shape.sampleRate = c.rate;
        shape.seconds = 0.3;
        shape.amplitude = 0.8;
        const AudioClip tone = MakeTone("tone", shape);
        const auto path =
            _dir / ("Tap_" + std::to_string(c.channels) + "_" + std::to_string(c.bits) + ".wav");
        WriteWavFile(path, tone, c.bits);

        const auto clip = AudioClip::Load(path);
        EXPECT_EQ(clip->Name(), path.stem().string());
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        ASSERT_EQ(clip->Samples().size(), tone.Samples().size());
        EXPECT_NEAR(clip->DurationSeconds(), 0.3, 1.0 / c.rate);
        int worst = 0;
        for (std::size_t i = 0; i < tone.Samples().size(); ++i) {
            worst = std::max(worst, std::abs(clip->Samples()[i] - tone.Samples()[i]));
        }
        EXPECT_LE(worst, c.tolerance);
    }
}

// The start-up data check and the sound loaders load the same files: a clip still held is shared,
// a file written anew is decoded again, and a file gone is an error.
TEST_F(AudioClipTest, AClipStillHeldIsSharedAndARewrittenFileIsDecodedAgain) {
    ToneSpec shape;
    shape.seconds = 0.2;
    const auto path = _dir / "Shared.wav";
    WriteWavFile(path, MakeTone("tone", shape), 16);

    const auto first = AudioClip::Load(path);
    EXPECT_EQ(AudioClip::Load(path), first);

    shape.seconds = 0.4;
    WriteWavFile(path, MakeTone("tone", shape), 16);
    const auto rewritten = AudioClip::Load(path);
    EXPECT_NE(rewritten, first);
    EXPECT_NEAR(rewritten->DurationSeconds(), 0.4, 0.001);
    EXPECT_NEAR(first->DurationSeconds(), 0.2, 0.001);

    // A file gone is an error even while its clip is still held.
    std::filesystem::remove(path);
    EXPECT_THROW(AudioClip::Load(path), std::runtime_error);
}

TEST_F(AudioClipTest, ToneHasItsFrequencyAndAChirpRises) {
    ToneSpec plain;
    plain.startHz = plain.endHz = 440.0;
    plain.seconds = 1.0;
    plain.sampleRate = 48000;
    const AudioClip tone = MakeTone("a", plain);
    EXPECT_NEAR(ZeroCrossings(tone, 0, 0, tone.FrameCount()), 880, 4);
    EXPECT_NEAR(Rms(tone, 0), 0.5 * 32767 / std::sqrt(2.0), 200.0);

    ToneSpec chirp = plain;
    chirp.startHz = 200.0;
    chirp.endHz = 800.0;
    const AudioClip rising = MakeTone("chirp", chirp);
    const std::size_t half = rising.FrameCount() / 2;
    // Cycles in each half: the integral of 200 + 600 t over [0, 0.5] and [0.5, 1].
    EXPECT_NEAR(ZeroCrossings(rising, 0, 0, half), 2 * 175, 4);
    EXPECT_NEAR(ZeroCrossings(rising, 0, half, rising.FrameCount()), 2 * 325, 4);
    // The fades start and end at silence, so the clip does not click.
    EXPECT_EQ(rising.Samples().front(), 0);
    EXPECT_EQ(rising.Samples().back(), 0);
}

// A file as other tools write them: extensible format header, an odd-sized chunk before the data
// (padded to even), 8-bit unsigned samples.
TEST_F(AudioClipTest, ReadsExtensibleHeaderSkipsOtherChunksAndConvertsEightBit) {
    const auto u16 = [](unsigned v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    const auto u32 = [&](unsigned v) { return u16(v & 0xFFFF) + u16(v >> 16); };
    std::string fmt = u16(0xFFFE) + u16(1) + u32(8000) + u32(8000) + u16(1) + u16(8) + u16(22) + u16(8) +
                      u32(4) + u16(1) +
                      std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    const std::string samples("\x00\x80\xFF\x40", 4);
    std::string body = "WAVE" + std::string("fmt ") + u32(static_cast<unsigned>(fmt.size())) + fmt + "LIST" +
                       u32(3) + "abc" + '\0' + "data" + u32(static_cast<unsigned>(samples.size())) + samples;
    const auto path = WriteBytes("ext.wav", "RIFF" + u32(static_cast<unsigned>(body.size())) + body);

    const auto clip = AudioClip::Load(path);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{-32768, 0, 32512, -16384}));
}

TEST_F(AudioClipTest, OggFixtureDecodesAsStereoWithToneOnTheLeftOnly) {
    const auto clip = AudioClip::Load(kFixtures / "tone_left440.ogg");
    EXPECT_EQ(clip->Name(), "tone_left440");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_NEAR(clip->DurationSeconds(), 0.4, 0.01);
    // Left carries a 440 Hz tone (0.4 s: 176 cycles), right is silent: a swapped or mixed channel
    // order fails here.
    EXPECT_NEAR(ZeroCrossings(*clip, 0, 0, clip->FrameCount()), 352, 12);
    EXPECT_GT(Rms(*clip, 0), 5000.0);
    EXPECT_LT(Rms(*clip, 1), 200.0);
}

TEST_F(AudioClipTest, BadFilesAreErrorsNamingTheFile) {
    const auto u16 = [](unsigned v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    const auto u32 = [&](unsigned v) { return u16(v & 0xFFFF) + u16(v >> 16); };
    const auto wav = [&](unsigned format, unsigned channels, unsigned bits, const std::string& data,
                         unsigned dataSize) {
        const unsigned block = channels * bits / 8;
        std::string body = "WAVEfmt " + u32(16) + u16(format) + u16(channels) + u32(8000) +
                           u32(8000 * block) + u16(block) + u16(bits) + "data" + u32(dataSize) + data;
        return "RIFF" + u32(static_cast<unsigned>(body.size())) + body;
    };
    std::ifstream ogg(kFixtures / "tone_left440.ogg", std::ios::binary);
    const std::string oggBytes((std::istreambuf_iterator<char>(ogg)), std::istreambuf_iterator<char>());
    ASSERT_GT(oggBytes.size(), 1000u);

    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty.wav", ""},
        {"text.wav", "not a sound at all"},
        {"float.wav", wav(3, 1, 32, std::string(8, '\0'), 8)},
        {"24bit.wav", wav(1, 1, 24, std::string(6, '\0'), 6)},
        {"six_channels.wav", wav(1, 6, 16, std::string(12, '\0'), 12)},
        {"truncated.wav", wav(1, 1, 16, std::string(4, '\0'), 400)},
        {"no_data.wav", "RIFF" + u32(4) + "WAVE"},
        {"garbage.ogg", "OggS" + std::string(200, '\x11')},
        {"cut.ogg", oggBytes.substr(0, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = WriteBytes(c.name, c.bytes);
        try {
            AudioClip::Load(path);
            ADD_FAILURE() << "loaded a bad file";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        }
    }
    try {
        AudioClip::Load(_dir / "missing.wav");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing.wav"), std::string::npos) << error.what();
    }
}

// Streams the sound fuzzer made: one stops the decoder inside its set-up, one claims a comment of
// 4 GB (it crashed the data check), one claims more comments than it holds and one ends inside its
// comment header (the decoder then reads through a null pointer when its list cannot be allocated),
// one declares a mapping of 16 submaps (the packaged decoder's tables hold 15: the sanitized build
// sees it write past them). Each is refused every time, and the decoder's memory goes with it (the
// first used to keep 6.5 kB per try).
TEST_F(AudioClipTest, StreamsThatBreakTheDecodersSetUpLeaveNoMemoryBehind) {
    for (const char* name : {"broken_setup.ogg", "negative_comment.ogg", "huge_comment_count.ogg",
                             "cut_comment.ogg", "sixteen_submaps.ogg"}) {
        SCOPED_TRACE(name);
        const auto path = kFixtures / name;
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 300; ++i)
            EXPECT_THROW(AudioClip::Load(path), std::runtime_error);
        EXPECT_LT(mallinfo2().uordblks, before + 256 * 1024);
    }
}

// A stream the sound fuzzer made, of 4 kB, whose set-up claims code books of millions of entries: the
// decoder spent half a minute building and sorting them. It is refused once the decoder's memory for
// one stream runs out, as out of memory (decoder error 3).
TEST_F(AudioClipTest, AStreamClaimingMillionsOfCodeBookEntriesIsRefusedAsOutOfMemory) {
    try {
        AudioClip::Load(kFixtures / "million_entries.ogg");
        ADD_FAILURE() << "loaded a stream with millions of code book entries";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("decoder error 3"), std::string::npos) << error.what();
    }
}

TEST(AudioClipConstructionTest, RejectsShapesOpenAlCannotPlay) {
    EXPECT_THROW(AudioClip("x", 3, 44100, std::vector<std::int16_t>(6)), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 2, 44100, std::vector<std::int16_t>(5)), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 1, 0, std::vector<std::int16_t>(5)), std::invalid_argument);
}

}  // namespace
