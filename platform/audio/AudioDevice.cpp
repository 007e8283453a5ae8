#include "platform/audio/AudioDevice.h"

#include "platform/audio/OpenAlContext.h"

#include <utility>

namespace Engine {

AudioDevice::AudioDevice(AudioDeviceMode mode, Log warn)
    : _context(std::make_shared<OpenAlContext>(mode == AudioDeviceMode::Headless, warn)),
      _warn(std::move(warn)) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsLoopback() const {
    return _context->IsLoopback();
}

const std::string& AudioDevice::DeviceName() const {
    return _context->DeviceName();
}

int AudioDevice::SampleRate() const {
    return _context->SampleRate();
}

bool AudioDevice::IsConnected() const {
    return _context->Connected();
}

void AudioDevice::SimulateDisconnect() {
    _context->SimulateDisconnect();
}

void AudioDevice::Advance(double seconds) {
    if (!_lostReported && !_context->Connected()) {
        _lostReported = true;
        if (_warn)
            _warn("The sound device went away; the game goes on without sound.");
    }
    if (!_context->IsLoopback() || !(seconds > 0.0))
        return;
    // Nothing hears a loopback device between Render calls, so its voices are moved on without
    // mixing (a mix costs about a quarter of a headless frame).
    _context->Skip(seconds);
}

std::vector<std::int16_t> AudioDevice::Render(int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames > 0 ? frames : 0) * 2);
    if (frames > 0)
        _context->Render(out.data(), frames);
    return out;
}

}  // namespace Engine
