#include "platform/audio/OggReader.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

// The one translation unit that compiles stb_vorbis's implementation: Debian's header carries it
// unless STB_VORBIS_HEADER_ONLY is defined, so any other includer must define that.
#include <stb_vorbis.h>

namespace Engine {

namespace {
// Frames decoded per call; any size works, this keeps the scratch small.
constexpr int kChunkFrames = 4096;
// The longest clip the game plays: ten minutes of stereo at 48 kHz, in samples (110 MB). The
// stream's own length claim is never trusted beyond it.
constexpr std::size_t kMaxSamples = 10u * 60u * 48000u * 2u;
// Decoder memory, bytes: the first try (enough for the game's sounds), and the most a stream's
// tables may take before it is refused.
constexpr std::size_t kFirstDecoderBytes = 256u * 1024u;
constexpr std::size_t kMaxDecoderBytes = 16u * 1024u * 1024u;
}  // namespace

AudioClip DecodeOgg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path,
                    std::string clipName) {
    const auto fail = [&path](const std::string& what) -> std::runtime_error {
        return std::runtime_error(path.string() + ": " + what);
    };
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw fail("Ogg file too large");

    // The decoder works in memory of ours: on some broken streams it gives up without freeing what
    // it took itself. A buffer too small for the stream's tables is grown and the open tried again.
    std::vector<char> memory;
    int error = 0;
    stb_vorbis* vorbis = nullptr;
    for (std::size_t size = kFirstDecoderBytes; vorbis == nullptr && size <= kMaxDecoderBytes; size *= 2) {
        memory.assign(size, 0);
        stb_vorbis_alloc alloc{memory.data(), static_cast<int>(memory.size())};
        vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, &alloc);
        if (vorbis == nullptr && error != VORBIS_outofmem)
            break;
    }
    if (vorbis == nullptr)
        throw fail("not a readable Ogg Vorbis stream (decoder error " + std::to_string(error) + ")");

    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const int channels = info.channels;
    const int sampleRate = static_cast<int>(info.sample_rate);
    if (channels != 1 && channels != 2) {
        stb_vorbis_close(vorbis);
        throw fail("Ogg stream has " + std::to_string(channels) + " channels (only mono and stereo)");
    }
    if (sampleRate < 1000 || sampleRate > 192000) {
        stb_vorbis_close(vorbis);
        throw fail("Ogg stream has a sample rate of " + std::to_string(sampleRate) + " Hz");
    }

    std::vector<std::int16_t> samples;
    samples.reserve(
        std::min<std::size_t>(static_cast<std::size_t>(stb_vorbis_stream_length_in_samples(vorbis)) *
                                  static_cast<std::size_t>(channels),
                              kMaxSamples));
    std::vector<short> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis, channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0)
            break;
        if (samples.size() + static_cast<std::size_t>(frames * channels) > kMaxSamples) {
            stb_vorbis_close(vorbis);
            throw fail("Ogg stream is longer than ten minutes");
        }
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + frames * channels);
    }
    const int finalError = stb_vorbis_get_error(vorbis);
    stb_vorbis_close(vorbis);
    if (samples.empty() && finalError != VORBIS__no_error) {
        throw fail("Ogg Vorbis stream could not be decoded (decoder error " + std::to_string(finalError) +
                   ")");
    }
    return AudioClip(std::move(clipName), channels, sampleRate, std::move(samples));
}

}  // namespace Engine
