#pragma once

#include <string>

#include "platform/input/InputState.h"

namespace Scripts::Translation {

class ITranslationService;

// A text that speaks of the player's device: the table may hold a row for each device beside the
// touch one, named by the code and a suffix ("TUTORIAL_STEER_BODY_MOUSE", "_KEYS", "_PAD"). The
// device's row in the current language, else the code's own (a finger's words where a device has
// no row of its own).
std::string TranslateForDevice(const ITranslationService& translation, const std::string& code,
                               Engine::InputDevice device);

// The suffix of the device's rows ("" for touch).
const char* DeviceSuffix(Engine::InputDevice device);

}  // namespace Scripts::Translation
