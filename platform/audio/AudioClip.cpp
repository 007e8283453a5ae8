/*
 * Turns WAV and Ogg Vorbis files into immutable clips of 16-bit samples and shares decodes that
 * are still in use. Load looks the path up in a process-wide table guarded by a mutex, and on a
 * miss hands over to Decode, which picks a decoder from the leading bytes. The result then goes
 * back into the table as a weak reference, so the table itself keeps no samples alive.
 */
#include "platform/audio/AudioClip.h"

#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/audio/OggReader.h"
#include "platform/audio/WavReader.h"
#include "platform/core/FileBytes.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)) {
    // The messages use _name because name has already been moved from. This check must come before
    // the remainder below, which would otherwise divide by zero for 0 channels.
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("audio clip " + _name + ": " + std::to_string(channels) +
                                    " channels (only mono and stereo)");
    }
    if (sampleRate < 1)
        throw std::invalid_argument("audio clip " + _name + ": sample rate below 1");
    // Five samples in stereo leave a remainder of 1 and throw; an empty clip passes with zero
    // frames.
    if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("audio clip " + _name + ": samples are not whole frames");
    }
}

namespace {
struct DecodedEntry {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::weak_ptr<const AudioClip> clip;
};
std::mutex& DecodedMutex() {
    static std::mutex mutex;
    return mutex;
}
std::map<std::string, DecodedEntry>& Decoded() {
    static std::map<std::string, DecodedEntry> decoded;
    return decoded;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw std::runtime_error(path.string() + ": cannot open the sound file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    const std::string key = path.string();
    if (!error) {
        // The lock covers only the lookup, so a slow decode does not hold up other threads. Two
        // threads missing on the same file may both decode it, and the later store replaces the
        // earlier entry.
        const std::lock_guard lock(DecodedMutex());
        if (auto it = Decoded().find(key);
            it != Decoded().end() && it->second.size == size && it->second.written == written)
            if (std::shared_ptr<const AudioClip> clip = it->second.clip.lock())
                return clip;
    }
    std::shared_ptr<const AudioClip> clip = Decode(path);
    if (!error) {
        const std::lock_guard lock(DecodedMutex());
        Decoded()[key] = {size, written, clip};
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
        throw std::runtime_error(path.string() + ": cannot read the sound file");

    std::string name = path.stem().string();
    // The length is compared first, so a file shorter than the magic is never read past its end.
    const auto startsWith = [&bytes](const char* magic) {
        const std::size_t length = std::strlen(magic);
        return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
    };
    if (startsWith("RIFF"))
        return std::make_shared<const AudioClip>(DecodeWav(bytes, path, std::move(name)));
    if (startsWith("OggS"))
        return std::make_shared<const AudioClip>(DecodeOgg(bytes, path, std::move(name)));
    throw std::runtime_error(path.string() + ": not a WAV or Ogg Vorbis file");
}

}  // namespace Engine
