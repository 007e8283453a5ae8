#pragma once

// The OpenAL extensions the audio layer names, for the web build, whose OpenAL has no alext.h:
// loopback devices (absent in the browser, so the audio layer asks for them and finds none),
// pausing a device (present: it suspends the page's audio context), and the device-disconnect query
// (asked only where the device says it has the extension).

#include <AL/al.h>
#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_SHORT_SOFT 0x1402
#ifndef ALC_CONNECTED
#define ALC_CONNECTED 0x313
#endif

typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar* deviceName);
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);
typedef void (*LPALCDEVICEPAUSESOFT)(ALCdevice* device);
typedef void (*LPALCDEVICERESUMESOFT)(ALCdevice* device);
