/*
 * Synthesizes sine sweeps as 16-bit clips and saves clips as WAV files. Samples are computed frame
 * by frame from a ToneSpec; the writer builds the whole file in a byte vector, using helpers that
 * append little-endian numbers and four-character tags, and hands it to the stream in one write.
 * The two halves meet only in AudioClip, so a clip from another source can be written as well.
 */
#include "platform/audio/ToneWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace Engine {

namespace {

void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// Copies exactly four characters and no terminator, which is why the "fmt " tag needs its trailing
// space.
void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

AudioClip MakeTone(const std::string& name, const ToneSpec& tone) {
    const auto frames = static_cast<std::size_t>(std::max(0.0, std::round(tone.seconds * tone.sampleRate)));
    const double amplitude = std::clamp(tone.amplitude, 0.0, 1.0) * 32767.0;
    const double fadeFrames = std::max(0.0, tone.fadeSeconds * tone.sampleRate);
    // Change in Hz per second. From 440 to 880 Hz over 0.25 s it is 1760, and the phase ends at
    // 440 * 0.25 + 0.5 * 1760 * 0.0625 = 165 cycles, the same as a steady 660 Hz.
    const double sweep = tone.seconds > 0.0 ? (tone.endHz - tone.startHz) / tone.seconds : 0.0;
    std::vector<std::int16_t> samples;
    samples.reserve(frames * static_cast<std::size_t>(std::max(tone.channels, 1)));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / tone.sampleRate;
        // Phase is the integral of the linearly changing frequency.
        const double phase = 2.0 * std::numbers::pi * (tone.startHz * t + 0.5 * sweep * t * t);
        double gain = 1.0;
        // Skipped for a zero fade, which would divide by zero. Otherwise the first and last frames
        // get gain 0, and a tone shorter than its two fades never reaches full gain.
        if (fadeFrames > 0.0) {
            const double fromEnd = static_cast<double>(frames - 1 - i);
            gain = std::min({1.0, static_cast<double>(i) / fadeFrames, fromEnd / fadeFrames});
        }
        const auto value = static_cast<std::int16_t>(std::lround(amplitude * gain * std::sin(phase)));
        for (int c = 0; c < tone.channels; ++c)
            samples.push_back(value);
    }
    return AudioClip(name, tone.channels, tone.sampleRate, std::move(samples));
}

void WriteWavFile(const std::filesystem::path& path, const AudioClip& clip, int bitsPerSample) {
    if (bitsPerSample != 8 && bitsPerSample != 16) {
        throw std::invalid_argument("WAV files are written with 8 or 16 bits per sample");
    }
    const int bytesPerSample = bitsPerSample / 8;
    const auto dataSize =
        static_cast<std::uint32_t>(clip.Samples().size() * static_cast<std::size_t>(bytesPerSample));
    const auto blockAlign = static_cast<std::uint16_t>(clip.Channels() * bytesPerSample);

    std::vector<char> out;
    out.reserve(44 + dataSize + 1);
    PutTag(out, "RIFF");
    // Counts everything after the first 8 bytes, pad included: 3 bytes of data give 36 + 3 + 1 =
    // 40 in a 48-byte file. The data chunk's own size stays 3.
    PutU32(out, 36 + dataSize + (dataSize & 1));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(clip.Channels()));
    PutU32(out, static_cast<std::uint32_t>(clip.SampleRate()));
    PutU32(out, static_cast<std::uint32_t>(clip.SampleRate()) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, static_cast<std::uint16_t>(bitsPerSample));
    PutTag(out, "data");
    PutU32(out, dataSize);
    for (const std::int16_t sample : clip.Samples()) {
        if (bytesPerSample == 1) {
            // Round to the nearest 8-bit step; 8-bit WAV is unsigned around 128.
            const int value = std::clamp((static_cast<int>(sample) + 128) >> 8, -128, 127) + 128;
            // 32767 gives 32895 >> 8 = 128, clamped to 127 and stored as 255; 0 is stored as 128
            // and -32768 as 0.
            out.push_back(static_cast<char>(value));
        } else {
            PutU16(out, static_cast<std::uint16_t>(sample));
        }
    }
    if (dataSize & 1)
        out.push_back(0);

    if (path.has_parent_path()) {
        // The error is dropped on purpose: if the folder is missing, opening the file fails and
        // the check at the end reports it.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Closed before the check, so that a failure while flushing buffered bytes is caught too.
    file.close();
    if (!file)
        throw std::runtime_error(path.string() + ": cannot write the WAV file");
}

}  // namespace Engine
