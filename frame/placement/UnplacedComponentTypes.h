#pragma once

#include <span>
#include <string_view>

namespace Scripts::Placement {

// A registered component type that no shipped scene or template carries, and why.
struct UnplacedComponentType {
    std::string_view name;
    std::string_view reason;
};

// Every registered component type that is not placed in the shipped data. Any other registered
// component type is expected in some scene or template.
std::span<const UnplacedComponentType> UnplacedComponentTypes();

}  // namespace Scripts::Placement
