/*
 * Holds three borrowed pointers for code that needs a device service. Application and Haptics fall
 * back to headless objects while nothing is set, so they can return references; Audio has no
 * fallback and returns null.
 */
#include "platform/runtime/Device.h"

#include "platform/app/HeadlessApplication.h"
#include "platform/haptics/HeadlessHaptics.h"

namespace Engine {
namespace {
IApplication* g_application = nullptr;
IHaptics* g_haptics = nullptr;
AudioDevice* g_audio = nullptr;

// Stand-ins for tests that run game code without a runtime.
IApplication& FallbackApplication() {
    static HeadlessApplication application;
    return application;
}
IHaptics& FallbackHaptics() {
    static HeadlessHaptics haptics(false);
    return haptics;
}
}  // namespace

IApplication& Device::Application() {
    return g_application ? *g_application : FallbackApplication();
}
IHaptics& Device::Haptics() {
    return g_haptics ? *g_haptics : FallbackHaptics();
}
AudioDevice* Device::Audio() {
    return g_audio;
}

// Nothing is owned or deleted here; passing nulls brings the fallbacks back.
void Device::Set(IApplication* application, IHaptics* haptics, AudioDevice* audio) {
    g_application = application;
    g_haptics = haptics;
    g_audio = audio;
}

}  // namespace Engine
