#pragma once

#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Engine {

// A generated test or placeholder sound: a sine sweeping linearly from startHz to endHz (equal for a
// plain tone), with short linear fades so it starts and ends without a click.
struct ToneSpec {
    double startHz = 440.0;      // frequency at the start, Hz
    double endHz = 440.0;        // frequency at the end, Hz
    double seconds = 0.25;       // length, seconds
    int sampleRate = 44100;      // frames per second
    int channels = 1;            // 1 or 2; stereo carries the same signal on both sides
    double amplitude = 0.5;      // peak, as a fraction of full scale (0..1)
    double fadeSeconds = 0.005;  // length of the fade-in and of the fade-out, seconds
};

// The tone as a clip with the given name.
AudioClip MakeTone(const std::string& name, const ToneSpec& tone);

// Writes a clip as a PCM WAV file with 8 or 16 bits per sample, creating parent folders.
// Throws std::runtime_error naming the file when it cannot be written, std::invalid_argument for
// another sample size.
void WriteWavFile(const std::filesystem::path& path, const AudioClip& clip, int bitsPerSample = 16);

}  // namespace Engine
