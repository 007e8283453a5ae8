/*
 * Derives the error wording from the config's demangled type name, without its namespaces.
 */
#include "platform/container/ServiceInstaller.h"

#include "platform/reflect/TypeInfo.h"

namespace Engine {

std::string ExpectedConfigText(const std::type_info& config) {
    std::string name = Demangle(config);
    const auto at = name.rfind("::");
    // With no "::", npos + 2 would wrap to 1 and cut the name's first letter.
    if (at != std::string::npos)
        name.erase(0, at + 2);
    const bool vowel = !name.empty() && std::string("AEIOU").find(name.front()) != std::string::npos;
    return std::string(vowel ? "expected an " : "expected a ") + name;
}

}  // namespace Engine
