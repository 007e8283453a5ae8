#include "platform/audio/OpenAlContext.h"

#include <cmath>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Engine {

namespace {

// Rate of the loopback mix, frames per second: the common device rate, so headless runs mix as a
// desktop would.
constexpr int kLoopbackRate = 48000;

std::atomic<bool> g_contextOpen{false};

// Effect sends per voice (OpenAL's ALC_MAX_AUXILIARY_SENDS). The game routes no sound through
// effects, and OpenAL Soft sizes every one of its 256 voices for the sends asked for (2 by default):
// none saves about two thirds of the context's memory.
constexpr ALCint kMaxAuxiliarySendsAttribute = 0x20003;
constexpr ALCint kAuxiliarySends = 0;

// Sends this process's stderr to /dev/null while alive. Probing for a sound card that is not there
// makes ALSA print pages of noise we cannot turn off without linking ALSA ourselves; the outcome is
// reported through our own log instead.
class StderrSilencer final {
public:
    StderrSilencer() {
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~StderrSilencer() {
        std::fflush(stderr);
        if (_saved >= 0) {
            ::dup2(_saved, STDERR_FILENO);
            ::close(_saved);
        }
    }
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;

private:
    int _saved = -1;
};

std::string DeviceSpecifier(ALCdevice* device) {
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return name != nullptr ? name : "";
}

}  // namespace

OpenAlContext::OpenAlContext(bool headless, const Log& warn) {
    if (g_contextOpen.exchange(true)) {
        throw std::logic_error("an audio device is already open; close it before opening another");
    }
    try {
        if (headless) {
            // OpenAL Soft reads its driver list once, at the first ALC call; with only the null driver
            // it never probes a sound card. A driver list set by the user is left alone.
            ::setenv("ALSOFT_DRIVERS", "null", 0);
        } else {
            {
                StderrSilencer quiet;
                _device = alcOpenDevice(nullptr);
            }
            if (_device != nullptr) {
#ifdef __EMSCRIPTEN__
                // The browser's OpenAL has no effect sends to ask about.
                const ALCint* attributes = nullptr;
#else
                const ALCint attributes[] = {kMaxAuxiliarySendsAttribute, kAuxiliarySends, 0};
#endif
                _context = alcCreateContext(_device, attributes);
                if (_context == nullptr || alcMakeContextCurrent(_context) != ALC_TRUE) {
                    if (_context != nullptr)
                        alcDestroyContext(_context);
                    alcCloseDevice(_device);
                    _context = nullptr;
                    _device = nullptr;
                }
            }
            if (_device != nullptr) {
                _deviceName = DeviceSpecifier(_device);
                ALCint rate = 0;
                alcGetIntegerv(_device, ALC_FREQUENCY, 1, &rate);
                _sampleRate = rate;
                return;
            }
            if (warn)
                warn("No sound device could be opened; the game runs without sound.");
        }
        if (!OpenLoopback())
            throw std::runtime_error("OpenAL: no audio device could be opened, not even a loopback one");
    } catch (...) {
        g_contextOpen = false;
        throw;
    }
}

bool OpenAlContext::OpenLoopback() {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE)
        return false;
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (openLoopback == nullptr || render == nullptr)
        return false;

    _device = openLoopback(nullptr);
    if (_device == nullptr)
        return false;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 kMaxAuxiliarySendsAttribute,
                                 kAuxiliarySends,
                                 0};
    _context = alcCreateContext(_device, attributes);
    if (_context == nullptr || alcMakeContextCurrent(_context) != ALC_TRUE) {
        if (_context != nullptr)
            alcDestroyContext(_context);
        alcCloseDevice(_device);
        _context = nullptr;
        _device = nullptr;
        return false;
    }
    _render = render;
    _deviceName = "loopback";
    _sampleRate = kLoopbackRate;
    return true;
}

OpenAlContext::~OpenAlContext() {
    for (auto& [clip, cached] : _buffers)
        alDeleteBuffers(1, &cached.buffer);
    _buffers.clear();
    alcMakeContextCurrent(nullptr);
    if (_context != nullptr)
        alcDestroyContext(_context);
    if (_device != nullptr)
        alcCloseDevice(_device);
    g_contextOpen = false;
}

ALuint OpenAlContext::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    const auto found = _buffers.find(clip.get());
    if (found != _buffers.end())
        return found->second.buffer;

    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto bytes = static_cast<ALsizei>(clip->Samples().size() * sizeof(std::int16_t));
    alBufferData(buffer, format, clip->Samples().data(), bytes, clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        throw std::runtime_error("OpenAL: cannot upload the sound " + clip->Name());
    }
    _buffers.emplace(clip.get(), CachedBuffer{clip, buffer});
    return buffer;
}

void OpenAlContext::Render(std::int16_t* out, int frames) {
    if (_render == nullptr)
        throw std::logic_error("only a loopback audio device renders on request");
    _render(_device, out, frames);
}

void OpenAlContext::RemoveVoice(ALuint source) {
    std::erase(_voices, source);
}

void OpenAlContext::Skip(double seconds) {
    for (const ALuint voice : _voices) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            continue;
        ALint buffer = 0, size = 0, channels = 1, bits = 16, rate = 0, looping = AL_FALSE;
        alGetSourcei(voice, AL_BUFFER, &buffer);
        alGetSourcei(voice, AL_LOOPING, &looping);
        const auto b = static_cast<ALuint>(buffer);
        alGetBufferi(b, AL_SIZE, &size);
        alGetBufferi(b, AL_CHANNELS, &channels);
        alGetBufferi(b, AL_BITS, &bits);
        alGetBufferi(b, AL_FREQUENCY, &rate);
        const double frameBytes = static_cast<double>(channels) * bits / 8.0;
        const double length = rate > 0 && frameBytes > 0.0 ? size / frameBytes / rate : 0.0;  // seconds
        ALfloat offset = 0.0f;
        alGetSourcef(voice, AL_SEC_OFFSET, &offset);
        double at = offset + seconds;
        if (at >= length) {
            if (looping != AL_TRUE || !(length > 0.0)) {
                alSourceStop(voice);
                continue;
            }
            at = std::fmod(at, length);
        }
        alSourcef(voice, AL_SEC_OFFSET, static_cast<ALfloat>(at));
    }
}

bool OpenAlContext::Connected() const {
    if (_simulatedDisconnect)
        return false;
    if (_device == nullptr || alcIsExtensionPresent(_device, "ALC_EXT_disconnect") != ALC_TRUE)
        return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

}  // namespace Engine
