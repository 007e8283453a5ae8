#pragma once

// Internal to platform/audio: the one place that holds OpenAL state. Not for game code.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Engine {

// An open OpenAL device with its current context and the buffers of every clip played on it.
// Shared by the device object and its sources, so it closes only when the last of them is gone.
class OpenAlContext final {
public:
    using Log = std::function<void(const std::string&)>;

    // headless: never touch a sound card; else try the system's default device first and fall back
    // to a loopback device with one warning. Throws std::runtime_error when no device opens at all,
    // std::logic_error when another context is still open (OpenAL's current context is process-wide).
    OpenAlContext(bool headless, const Log& warn);
    ~OpenAlContext();

    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;

    bool IsLoopback() const { return _render != nullptr; }
    const std::string& DeviceName() const { return _deviceName; }
    int SampleRate() const { return _sampleRate; }

    // The buffer holding clip's samples, uploaded on first use and kept with the clip until close.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);

    // Loopback only: mixes frames of stereo 16-bit output into out (2 samples per frame).
    void Render(std::int16_t* out, int frames);

    // The voices made on this context, so time can be moved on without mixing.
    void AddVoice(ALuint source) { _voices.push_back(source); }
    void RemoveVoice(ALuint source);
    // Moves every playing voice on by seconds as a mix would, without mixing: a voice past the end of
    // its buffer wraps when looping and stops otherwise.
    void Skip(double seconds);

    // False once the device went away (unplugged, its server ended). Every al* call stays valid on
    // a device that is gone; nothing is heard.
    bool Connected() const;
    // Tests: makes the device count as gone, as an unplugged one would.
    void SimulateDisconnect() { _simulatedDisconnect = true; }

private:
    bool OpenLoopback();

    struct CachedBuffer {
        std::shared_ptr<const AudioClip> clip;
        ALuint buffer;
    };

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    LPALCRENDERSAMPLESSOFT _render = nullptr;
    std::string _deviceName;
    int _sampleRate = 0;
    std::unordered_map<const AudioClip*, CachedBuffer> _buffers;
    std::vector<ALuint> _voices;
    bool _simulatedDisconnect = false;
};

}  // namespace Engine
