#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/reflect/Describe.h"

namespace Engine {

class Container;

// Every type that data may name by "$type": config assets, installers and scene components.
class TypeRegistry final {
public:
    using Injector = std::function<void(Component&, Container&)>;

    static TypeRegistry& Instance();

    template <class T>
    void Register(const std::string& name) {
        const TypeInfo& info = TypeInfoOf<T>();
        Add(const_cast<TypeInfo&>(info), name);
    }
    // Registers a component whose services are filled by Construct(...) before it wakes.
    template <class T>
    void RegisterComponent(const std::string& name, Injector injector) {
        Register<T>(name);
        _injectors[std::type_index(typeid(T))] = std::move(injector);
    }

    const TypeInfo* Find(const std::string& name) const;
    const Injector* FindInjector(const std::type_info& type) const;
    // Registered name of a C++ type, or its readable C++ name.
    static std::string NameOf(const std::type_info& type);
    const std::unordered_map<std::string, TypeInfo*>& all() const { return _byName; }

private:
    void Add(TypeInfo& info, const std::string& name);
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::type_index, std::string> _names;
    std::unordered_map<std::type_index, Injector> _injectors;
};

}  // namespace Engine
