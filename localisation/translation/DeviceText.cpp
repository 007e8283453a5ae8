/*
 * Looks a text up first under the code with the device's suffix, then under the plain code, and
 * knows a miss by the answer being the very code it asked for.
 */
#include "localisation/translation/DeviceText.h"

#include "localisation/translation/ITranslationService.h"

namespace Scripts::Translation {

const char* DeviceSuffix(Engine::InputDevice device) {
    switch (device) {
        case Engine::InputDevice::Mouse:
            return "_MOUSE";
        case Engine::InputDevice::Keyboard:
            return "_KEYS";
        case Engine::InputDevice::Gamepad:
            return "_PAD";
        case Engine::InputDevice::Touch:
            break;
    }
    return "";
}

std::string TranslateForDevice(const ITranslationService& translation, const std::string& code,
                               Engine::InputDevice device) {
    const char* suffix = DeviceSuffix(device);
    // Touch has no suffix, so it goes straight to the plain lookup, as does an empty code; "STEER"
    // on a gamepad is first asked for as "STEER_PAD".
    if (*suffix != '\0' && !code.empty()) {
        const std::string variant = code + suffix;
        std::string text = translation.GetTranslatedString(variant);
        // The service answers a code it has no text for with the code itself.
        if (text != variant)
            return text;
    }
    return translation.GetTranslatedString(code);
}

}  // namespace Scripts::Translation
