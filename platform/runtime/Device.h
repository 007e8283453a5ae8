#pragma once

namespace Engine {

class IApplication;
class IHaptics;
class AudioDevice;

// The device services of the running game: application, haptics and the sound device. The runtime
// sets them up before the first scene loads; game code reaches them here.
class Device final {
public:
    static IApplication& Application();
    static IHaptics& Haptics();
    // Null when no sound device exists at all (never in a normal run: a silent one stands in).
    static AudioDevice* Audio();

    static void Set(IApplication* application, IHaptics* haptics, AudioDevice* audio);
};

}  // namespace Engine
