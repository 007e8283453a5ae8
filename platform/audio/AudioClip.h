#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A decoded sound: 16-bit PCM, mono or stereo (frames interleaved left, right).
class AudioClip final {
public:
    // Throws std::invalid_argument for other channel counts, a rate below 1, or a sample count that
    // is not a whole number of frames.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    // Loads a WAV (PCM, 8 or 16 bit) or Ogg Vorbis file, recognised by its content, and names the
    // clip after the file's stem. Throws std::runtime_error naming the file on any failure.
    // A file already decoded and still held somewhere (same path, size and modification time) is
    // not decoded again: the data check at start-up and the sound loaders share one decode.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    double DurationSeconds() const { return static_cast<double>(FrameCount()) / _sampleRate; }

private:
    static std::shared_ptr<const AudioClip> Decode(const std::filesystem::path& path);

    std::string _name;
    int _channels;
    int _sampleRate;
    std::vector<std::int16_t> _samples;
};

}  // namespace Engine
