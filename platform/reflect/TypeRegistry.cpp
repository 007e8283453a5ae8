/*
 * Keeps the process-wide lookup between data names and described C++ types, and supplies readable
 * type and kind names for messages. Registering a type fills two maps, name to TypeInfo and C++
 * type to name, and a component may add an injector in a third. Lookups see only what has been
 * registered before them.
 */
#include "platform/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

std::string DemangleName(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // A failed demangling falls back to the raw name. The text is copied before the free below,
    // because __cxa_demangle allocates its result with malloc and the caller owns it; freeing null
    // is harmless.
    std::string out = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return out;
}

std::string Demangle(const std::type_info& type) {
    return DemangleName(type.name());
}

namespace detail {
void AssignTypeName(TypeInfo& info, const std::type_info& cpp) {
    std::string full = Demangle(cpp);
    const std::size_t colon = full.rfind("::");
    // Drops the namespace: in "Engine::Foo" the last "::" is at 6, so the name starts at 8 and
    // becomes "Foo".
    info.name = colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace detail

// The results are string literals, so callers never free them.
const char* DescribeKind(const FieldInfo& field) {
    switch (field.kind) {
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::Bool:
            return "true or false";
        case FieldKind::String:
            return "a string";
        case FieldKind::Vector2:
            return "[x, y]";
        case FieldKind::Vector3:
            return "[x, y, z]";
        case FieldKind::Quaternion:
            return "[x, y, z, w]";
        case FieldKind::Color:
            return "[r, g, b, a] with channels in 0..1";
        case FieldKind::Enum:
            return "a value name";
        case FieldKind::AssetRef:
            return "the name of a config asset";
        case FieldKind::TemplateRef:
            return "the name of a template";
        case FieldKind::ObjectRef:
            return "a path to an object of the same tree";
        case FieldKind::List:
            return "a list";
        case FieldKind::Record:
            return "an object";
        case FieldKind::Curve:
            return "{\"keys\": [[time, value, inTangent, outTangent], ...]}";
        case FieldKind::File:
            return "a path relative to the data folder";
        case FieldKind::TextMap:
            return "an object of texts";
    }
    return "a value";
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on the first call, so code running during static initialisation can already register
    // types.
    static TypeRegistry registry;
    return registry;
}

// Stores the address of info, which must therefore outlive the registry's use of it, and cppType
// must be set. A repeated name replaces the earlier entry.
void TypeRegistry::Add(TypeInfo& info, const std::string& name) {
    info.name = name;
    _byName[name] = &info;
    _names[std::type_index(*info.cppType)] = name;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

const TypeRegistry::Injector* TypeRegistry::FindInjector(const std::type_info& type) const {
    auto it = _injectors.find(std::type_index(type));
    // The pointer refers into the map and survives later insertions, since unordered_map does not
    // move its elements when it grows.
    return it == _injectors.end() ? nullptr : &it->second;
}

std::string TypeRegistry::NameOf(const std::type_info& type) {
    const auto& names = Instance()._names;
    auto it = names.find(std::type_index(type));
    if (it != names.end())
        return it->second;
    // Fallback for unregistered types; Find need not know the name it gives.
    std::string full = Demangle(type);
    const std::size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace Engine
