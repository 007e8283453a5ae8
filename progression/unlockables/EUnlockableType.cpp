/*
 * Turns a type into text through its reflected values, for example 0 into "None".
 */
#include "progression/unlockables/EUnlockableType.h"

namespace Scripts::Unlockables {

std::string UnlockableTypeName(EUnlockableType type) {
    for (const Engine::EnumValue& v : Engine::EnumInfo<EUnlockableType>::Values())
        if (v.value == static_cast<int>(type))
            return std::string(v.name);
    // A value missing from the table gives its number: 7 becomes "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Scripts::Unlockables
