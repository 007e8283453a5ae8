#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class OpenAlContext;

// How the device is chosen.
enum class AudioDeviceMode {
    System,    // the system's default sound device; a loopback device when none opens
    Headless,  // a loopback device only: no sound card is touched, sound advances with Advance()
};

// The sound output on OpenAL. Only one may be open at a time (OpenAL's current context is
// process-wide); sources made on it keep it alive until they are gone.
class AudioDevice final {
public:
    using Log = std::function<void(const std::string&)>;

    // Opens the output; in System mode a missing sound device logs one warning through warn and
    // falls back to loopback. Throws std::runtime_error when not even loopback opens,
    // std::logic_error while another device is open.
    explicit AudioDevice(AudioDeviceMode mode, Log warn = {});
    ~AudioDevice();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when the output is a loopback device: nothing is heard and time moves by Advance().
    bool IsLoopback() const;
    // The OpenAL name of the open device ("loopback" for loopback).
    const std::string& DeviceName() const;
    // Output frames per second.
    int SampleRate() const;

    // Moves a loopback device's sound on by seconds, so sources finish and loop as they would on a
    // sound card. Nothing hears that output, so nothing is mixed: each playing voice's position is
    // moved on instead. Does nothing on a system device, whose mixer runs on its own. No allocation.
    void Advance(double seconds);
    // False once the sound device went away; the game goes on without sound, and every source
    // stays valid. Advance notices it and warns once.
    bool IsConnected() const;
    // Tests: the device counts as gone from now on, as an unplugged one would.
    void SimulateDisconnect();
    // Loopback only: mixes the next frames and returns them, stereo interleaved 16-bit.
    // Throws std::logic_error on a system device.
    std::vector<std::int16_t> Render(int frames);

private:
    friend class AudioSource;

    std::shared_ptr<OpenAlContext> _context;
    Log _warn;
    bool _lostReported = false;
};

}  // namespace Engine
