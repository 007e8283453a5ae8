#include "platform/audio/OggReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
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
// Bytes the decoder may take in all during one decode (see Scope); past that a block is refused as
// if memory had run out, and so is a size that wrapped below zero.
// Outside a decode only a block's size is held, to the largest a stream could want.
constexpr std::size_t kBudgetOutsideADecode = 64u * 1024u * 1024u;
std::size_t g_budget = kBudgetOutsideADecode;
std::size_t g_taken = 0;

void* Allocate(std::size_t size) {
    if (size > g_budget - g_taken)
        return nullptr;
    void* block = std::calloc(size, 1);
    if (block != nullptr && g_blocks != nullptr) {
        g_blocks->push_back(block);
        g_taken += size;
    }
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

// Tracks the decoder's blocks for one decode, holds them to a budget, and frees those it left
// behind. A stream's set-up describes a code book's entries in a few bits, so a file of a few
// kilobytes can claim millions of them and keep the decoder building and sorting them for minutes;
// a real stream's set-up and buffers take well under a megabyte (a test tone 90 kB). The budget is
// 4 MB beyond what the comment header's text takes (cover pictures can be large), which the
// decoder is always given: where its comment list cannot be allocated it reads through a null
// pointer when it gives up.
class Scope final {
public:
    static constexpr std::size_t kSetUpBudgetBytes = 4u * 1024u * 1024u;

    explicit Scope(std::size_t commentBytes) {
        g_blocks = &_blocks;
        g_budget = kSetUpBudgetBytes + commentBytes;
        g_taken = 0;
    }
    ~Scope() {
        g_blocks = nullptr;
        g_budget = kBudgetOutsideADecode;
        g_taken = 0;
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

// The stream's second packet (its comment header), put together from the pages it lies on; nothing
// when the file ends (or its pages stop) before that packet does.
std::optional<std::vector<std::uint8_t>> CommentPacket(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> packet;
    int index = 0;
    std::size_t at = 0;
    while (at + 27 <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0) {
        const std::size_t segments = bytes[at + 26];
        std::size_t data = at + 27 + segments;
        for (std::size_t s = 0; s < segments && at + 27 + s < bytes.size(); ++s) {
            const std::size_t length = bytes[at + 27 + s];
            if (data + length > bytes.size())
                return std::nullopt;
            if (index == 1)
                packet.insert(packet.end(), bytes.begin() + static_cast<std::ptrdiff_t>(data),
                              bytes.begin() + static_cast<std::ptrdiff_t>(data + length));
            data += length;
            if (length < 255 && index++ == 1)
                return packet;
        }
        at = data;
    }
    return std::nullopt;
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

// What the decoder takes to hold the comment header (its vendor, its list and each comment, sized
// as the decoder sizes them), or nothing when the file ends inside that header or the header claims
// more than its bytes hold: a vendor, a comment or a count of comments beyond the packet's end.
// The decoder believes those claims (reading on past the packet, where a length read half from the
// packet's end can come out as -1 and have it write before the block it took), and on a list it
// could not allocate it reads through a null pointer when it gives up.
std::optional<std::size_t> CommentHeaderBytes(const std::vector<std::uint8_t>& bytes) {
    const std::optional<std::vector<std::uint8_t>> whole = CommentPacket(bytes);
    if (!whole)
        return std::nullopt;
    const std::vector<std::uint8_t>& packet = *whole;
    std::size_t at = 7;  // past the packet type and "vorbis"
    auto next = [&](std::uint32_t& value) {
        if (at + 4 > packet.size())
            return false;
        value = ReadU32(packet, at);
        at += 4;
        return true;
    };
    std::uint32_t length = 0;
    if (!next(length) || length > packet.size() - at)
        return std::nullopt;
    at += length;
    std::size_t needed = static_cast<std::size_t>(length) + 1;
    std::uint32_t count = 0;
    if (!next(count) || count > (packet.size() - at) / 4)
        return std::nullopt;
    needed += static_cast<std::size_t>(count) * sizeof(char*);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!next(length) || length > packet.size() - at)
            return std::nullopt;
        at += length;
        needed += static_cast<std::size_t>(length) + 1;
    }
    return needed;
}

}  // namespace

AudioClip DecodeOgg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path,
                    std::string clipName) {
    const auto fail = [&path](const std::string& what) -> std::runtime_error {
        return std::runtime_error(path.string() + ": " + what);
    };
    if (bytes.size() > kMaxOggBytes)
        throw fail("Ogg file larger than " + std::to_string(kMaxOggBytes >> 20) + " MB");
    const std::optional<std::size_t> commentBytes = CommentHeaderBytes(bytes);
    if (!commentBytes)
        throw fail("Ogg comment header is cut short or claims more than it holds");

    const OggDecoderMemory::Scope memory(*commentBytes);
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
