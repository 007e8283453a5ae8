/*
 * Turns a RIFF WAVE file in memory into a clip of 16-bit samples. A single walk over the chunks
 * notes the format and where the sample data lies; the format is judged only after the walk, so
 * the two chunks may come in either order, and other chunks are skipped. The samples are then
 * converted from little-endian bytes, with 8-bit ones widened to the 16-bit range.
 */
#include "platform/audio/WavReader.h"

#include <cstring>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened before its shift, since a top byte of 0x80 or more shifted by 24 would not
// fit a signed int. The caller must make sure four bytes are there.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Format {
    std::uint16_t code;
    int channels;
    int sampleRate;
    int bitsPerSample;
    int blockAlign;
};

}  // namespace

AudioClip DecodeWav(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path,
                    std::string clipName) {
    const auto fail = [&path](const std::string& what) -> std::runtime_error {
        return std::runtime_error(path.string() + ": " + what);
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw fail("not a RIFF WAVE file");
    }

    std::optional<Format> format;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t offset = 12;
    // Fewer than 8 bytes left cannot hold a chunk header, so such a tail is ignored. So is a
    // missing pad byte after the last chunk, which leaves offset one past the end.
    while (offset + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + offset;
        const std::size_t size = ReadU32(chunk + 4);
        const std::size_t bodyOffset = offset + 8;
        // Compared by subtraction, which cannot wrap because the loop condition keeps bodyOffset
        // within the file; a huge claimed size therefore cannot slip through.
        if (size > bytes.size() - bodyOffset)
            throw fail("truncated WAV chunk");
        const std::uint8_t* body = bytes.data() + bodyOffset;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16)
                throw fail("WAV format chunk too short");
            // The initializers follow the order of Format's fields, not of the file: bits per
            // sample lies at byte 14, after the block size at 12.
            Format f{ReadU16(body), ReadU16(body + 2), static_cast<int>(ReadU32(body + 4)),
                     ReadU16(body + 14), ReadU16(body + 12)};
            // Extensible WAV carries the real format in the first two bytes of its sub-format GUID.
            if (f.code == kFormatExtensible) {
                // The 16-byte GUID starts at byte 24, so the chunk must reach byte 40.
                if (size < 40)
                    throw fail("WAV extensible format chunk too short");
                f.code = ReadU16(body + 24);
            }
            format = f;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Points into bytes rather than copying. If a chunk type occurs twice, the later one
            // counts.
            data = body;
            dataSize = size;
        }
        // Chunks are padded to an even length.
        offset = bodyOffset + size + (size & 1);
    }

    if (!format)
        throw fail("WAV file has no format chunk");
    if (data == nullptr)
        throw fail("WAV file has no data chunk");
    if (format->code != kFormatPcm) {
        throw fail("WAV format " + std::to_string(format->code) + " is not PCM");
    }
    if (format->bitsPerSample != 8 && format->bitsPerSample != 16) {
        throw fail("WAV has " + std::to_string(format->bitsPerSample) + "-bit samples (only 8 and 16)");
    }
    if (format->channels != 1 && format->channels != 2) {
        throw fail("WAV has " + std::to_string(format->channels) + " channels (only mono and stereo)");
    }
    // A rate of 2^31 or more became negative in the cast to int and is refused here too.
    if (format->sampleRate < 1)
        throw fail("WAV sample rate is 0");
    const int bytesPerSample = format->bitsPerSample / 8;
    // Also guarantees that the division below is by 1, 2 or 4, never by zero.
    if (format->blockAlign != bytesPerSample * format->channels)
        throw fail("WAV block size does not match");

    // A trailing partial frame (a writer cut short) is dropped.
    const std::size_t frames = dataSize / static_cast<std::size_t>(format->blockAlign);
    // Ten bytes of 16-bit stereo make 10 / 4 = 2 frames, so 4 samples.
    const std::size_t count = frames * static_cast<std::size_t>(format->channels);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Scaling by 256 maps byte 0 to -32768, 128 to 0 and 255 to 32512.
        if (bytesPerSample == 1) {
            // 8-bit WAV is unsigned with silence at 128.
            samples[i] = static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) * 256);
        } else {
            samples[i] = static_cast<std::int16_t>(ReadU16(data + 2 * i));
        }
    }
    return AudioClip(std::move(clipName), format->channels, format->sampleRate, std::move(samples));
}

}  // namespace Engine
