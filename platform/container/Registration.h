#pragma once

#include <string>

#include "platform/container/Container.h"
#include "platform/reflect/TypeRegistry.h"

namespace Engine {

// Makes a config asset or installer type known to data by name.
template <class T>
void RegisterAssetType(const std::string& name) {
    TypeRegistry::Instance().Register<T>(name);
}

// Makes a scene component type known to data by name; its Construct(...), if any, is filled by the container.
template <class T>
void RegisterComponentType(const std::string& name) {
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
