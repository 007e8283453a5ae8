#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/container/Container.h"
#include "platform/reflect/TypeRegistry.h"

namespace Engine {

// Makes a config asset or installer type known to data by name.
template <class T>
void RegisterAssetType(const std::string& name) {
    TypeRegistry::Instance().Register<T>(name);
}

// What the Construct of each registered component type asks the container for (for the data check).
inline std::unordered_map<std::type_index, std::vector<ContainerNeed>>& ComponentConstructNeeds() {
    static std::unordered_map<std::type_index, std::vector<ContainerNeed>> needs;
    return needs;
}

// Makes a scene component type known to data by name; its Construct(...), if any, is filled by the container.
template <class T>
void RegisterComponentType(const std::string& name) {
    if constexpr (HasConstruct<T>)
        ComponentConstructNeeds().insert_or_assign(std::type_index(typeid(T)), ConstructNeedsOf<T>());
    TypeRegistry::Instance().RegisterComponent<T>(name, [](Component& component, Container& container) {
        container.Inject(static_cast<T&>(component));
    });
}

// Makes a plain record type (written inline in data) known by name, for messages and the inspector.
template <class T>
void RegisterRecordType(const std::string& name) {
    TypeRegistry::Instance().Register<T>(name);
}

}  // namespace Engine
