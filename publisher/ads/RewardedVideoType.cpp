/*
 * Finds a type's name in the enum's value table; a value without an entry, say 99, becomes "99"
 * instead of failing.
 */
#include "publisher/ads/RewardedVideoType.h"

#include <string>

namespace Scripts::Ads {

std::string RewardedVideoTypeName(RewardedVideoType type) {
    for (const Engine::EnumValue& v : Engine::EnumInfo<RewardedVideoType>::Values())
        if (v.value == static_cast<int>(type))
            return std::string(v.name);
    return std::to_string(static_cast<int>(type));
}

}  // namespace Scripts::Ads
