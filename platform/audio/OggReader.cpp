#include "platform/audio/OggReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

// The headers the decoder includes, first, so that its own use of malloc and free below is routed
// through the block list without touching theirs.
#include <alloca.h>
#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace Engine::OggDecoderMemory {
void* Allocate(std::size_t size);
void Free(void* block);
}  // namespace Engine::OggDecoderMemory

// The one translation unit that compiles stb_vorbis's implementation: Debian's header carries it
// unless STB_VORBIS_HEADER_ONLY is defined, so any other includer must define that.
#define malloc(size) Engine::OggDecoderMemory::Allocate(size)
#define free(block) Engine::OggDecoderMemory::Free(block)
#include <stb_vorbis.h>
#undef malloc
#undef free

namespace Engine {

namespace OggDecoderMemory {
// The blocks the decoder holds while a stream is decoded. On some broken streams it gives up
// without freeing what it took, or frees list entries it never filled: blocks start zeroed, a
// block that is not its own is never freed, and what it leaves behind goes when the decode ends.
std::vector<void*>* g_blocks = nullptr;
// Largest block the decoder may take, bytes; a header claiming more (or a size that wrapped below
// zero) is refused as if memory had run out.
constexpr std::size_t kMaxBlockBytes = 64u * 1024u * 1024u;

void* Allocate(std::size_t size) {
    if (size > kMaxBlockBytes)
        return nullptr;
    void* block = std::calloc(size, 1);
    if (block != nullptr && g_blocks != nullptr)
        g_blocks->push_back(block);
    return block;
}

void Free(void* block) {
    if (block == nullptr)
        return;
    if (g_blocks != nullptr) {
        const auto it = std::find(g_blocks->begin(), g_blocks->end(), block);
        if (it == g_blocks->end())
            return;
        g_blocks->erase(it);
    }
    std::free(block);
}

// Tracks the decoder's blocks for one decode and frees those it left behind.
class Scope final {
public:
    Scope() { g_blocks = &_blocks; }
    ~Scope() {
        g_blocks = nullptr;
        for (void* block : _blocks)
            std::free(block);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    std::vector<void*> _blocks;
};
}  // namespace OggDecoderMemory

namespace {
// Frames decoded per call; any size works, this keeps the scratch small.
constexpr int kChunkFrames = 4096;
// The longest clip the game plays: ten minutes of stereo at 48 kHz, in samples (110 MB). The
// stream's own length claim is never trusted beyond it.
constexpr std::size_t kMaxSamples = 10u * 60u * 48000u * 2u;
// Largest Ogg file read, bytes: ten minutes of music is about 12 MB.
constexpr std::size_t kMaxOggBytes = 32u * 1024u * 1024u;
}  // namespace

namespace {

// The stream's second packet (its comment header), put together from the pages it lies on; what
// there is of it when the file ends first.
std::vector<std::uint8_t> CommentPacket(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> packet;
    int index = 0;
    std::size_t at = 0;
    while (at + 27 <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0) {
        const std::size_t segments = bytes[at + 26];
        std::size_t data = at + 27 + segments;
        for (std::size_t s = 0; s < segments && at + 27 + s < bytes.size(); ++s) {
            const std::size_t length = bytes[at + 27 + s];
            if (data + length > bytes.size())
                return packet;
            if (index == 1)
                packet.insert(packet.end(), bytes.begin() + static_cast<std::ptrdiff_t>(data),
                              bytes.begin() + static_cast<std::ptrdiff_t>(data + length));
            data += length;
            if (length < 255 && index++ == 1)
                return packet;
        }
        at = data;
    }
    return packet;
}

// A decoded sample (nominally -1..1) as 16 bits, rounded to nearest and held to the range; a
// value that is not a number is silence.
std::int16_t ToSample(float value) {
    const float scaled = value * 32768.0f;
    if (!(scaled == scaled))
        return 0;
    if (scaled >= 32767.0f)
        return 32767;
    if (scaled <= -32768.0f)
        return -32768;
    return static_cast<std::int16_t>(std::lrint(scaled));
}

std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// False when the comment header claims more comments than its bytes can hold. The decoder sizes its
// comment list from that claim, and on a list it could not allocate it reads through a null
// pointer when it gives up.
bool CommentCountFits(const std::vector<std::uint8_t>& bytes) {
    const std::vector<std::uint8_t> packet = CommentPacket(bytes);
    // Packet type and "vorbis", then the vendor's length and text, then the count.
    if (packet.size() < 11)
        return true;
    const std::size_t countAt = 11 + static_cast<std::size_t>(ReadU32(packet, 7));
    if (countAt + 4 > packet.size())
        return true;
    return ReadU32(packet, countAt) <= (packet.size() - countAt - 4) / 4;
}

}  // namespace

AudioClip DecodeOgg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path,
                    std::string clipName) {
    const auto fail = [&path](const std::string& what) -> std::runtime_error {
        return std::runtime_error(path.string() + ": " + what);
    };
    if (bytes.size() > kMaxOggBytes)
        throw fail("Ogg file larger than " + std::to_string(kMaxOggBytes >> 20) + " MB");
    if (!CommentCountFits(bytes))
        throw fail("Ogg comment header claims more comments than it holds");

    const OggDecoderMemory::Scope memory;
    int error = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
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
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_float_interleaved(vorbis, channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0)
            break;
        if (samples.size() + static_cast<std::size_t>(frames * channels) > kMaxSamples) {
            stb_vorbis_close(vorbis);
            throw fail("Ogg stream is longer than ten minutes");
        }
        // Converted here rather than by the decoder: its fast conversion overflows on the wild values a
        // broken stream decodes to.
        for (int i = 0; i < frames * channels; ++i)
            samples.push_back(ToSample(chunk[static_cast<std::size_t>(i)]));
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
