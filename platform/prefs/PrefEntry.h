#pragma once

#include <string>

namespace Engine {

// The two kinds of value the settings store keeps.
enum class PrefType { Int, String };

// One stored setting, as listed by the store and as reported to its write observers.
struct PrefEntry {
    std::string key;
    PrefType type = PrefType::Int;
    int intValue = 0;  // the value when type is Int, else 0
    std::string text;  // the value as text: the string itself, or the int in decimal
};

}  // namespace Engine
