#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

struct EnumValue {
    std::int64_t value;
    std::string_view name;
};

// Value names of an enumeration, for data and the inspector. Specialise with
//   static std::span<const EnumValue> Values();
template <class E>
struct EnumInfo;

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::Values();
};

}  // namespace Engine
