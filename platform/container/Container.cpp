#include "platform/container/Container.h"

namespace Engine {

Container::~Container() {
    // Services go in reverse order of creation: later ones may hold earlier ones.
    while (!_owned.empty())
        _owned.pop_back();
}

void Container::CreateEagerServices() {
    for (const auto& type : _eager)
        ResolveRaw(type);
}

void* Container::ResolveRaw(std::type_index type) {
    auto it = _entries.find(type);
    if (it == _entries.end()) {
        std::string message = "Nothing is registered for '" + DemangleName(type.name()) + "'";
        if (!_resolving.empty())
            message += ", needed by the Construct of '" + _resolving.back() + "'";
        throw ContainerError(message);
    }
    Entry& e = it->second;
    if (e.instance)
        return e.instance;
    if (e.creating)
        throw ContainerError("Services need each other while being built: '" + e.name + "'");
    e.creating = true;
    void* made = e.factory();
    // The factory may have rehashed the map: look the entry up again.
    Entry& again = _entries[type];
    again.creating = false;
    again.instance = made;
    return made;
}

}  // namespace Engine
