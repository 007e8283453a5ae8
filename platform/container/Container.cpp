#include "platform/container/Container.h"

#include <algorithm>
#include <functional>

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

std::vector<std::string> Container::MissingNeeds() const {
    std::vector<std::string> missing;
    for (const auto& [type, e] : _entries) {
        if (!e.factory)
            continue;
        // Reported like the error composition would throw, so a check and a start say the same.
        for (const auto* list : {&e.after, &e.needs})
            for (const ContainerNeed& need : *list)
                if (!IsRegistered(need.type))
                    missing.push_back("'" + need.name + "', needed by '" + e.name + "'");
    }
    // The map's order is not stable: sorted, so that a check prints the same lines every run.
    std::sort(missing.begin(), missing.end());
    return missing;
}

std::vector<std::string> Container::NeedCycles() const {
    // Depth first over the bindings' needs: a need met again while its own walk is open is a cycle.
    enum class Mark { Open, Done };
    std::unordered_map<std::type_index, Mark> marks;
    std::vector<std::string> cycles;
    std::function<void(std::type_index, const std::string&)> visit = [&](std::type_index type,
                                                                         const std::string& root) {
        auto it = _entries.find(type);
        if (it == _entries.end() || !it->second.factory || it->second.instance)
            return;
        auto mark = marks.find(type);
        if (mark != marks.end()) {
            if (mark->second == Mark::Open)
                cycles.push_back("'" + it->second.name + "' needs itself through '" + root + "'");
            return;
        }
        marks[type] = Mark::Open;
        for (const auto* list : {&it->second.after, &it->second.needs})
            for (const ContainerNeed& need : *list)
                visit(need.type, it->second.name);
        marks[type] = Mark::Done;
    };
    for (const auto& [type, e] : _entries)
        visit(type, e.name);
    std::sort(cycles.begin(), cycles.end());
    cycles.erase(std::unique(cycles.begin(), cycles.end()), cycles.end());
    return cycles;
}

void* Container::ResolveRaw(std::type_index type) {
    auto it = _entries.find(type);
    // An entry with neither an instance nor a binding holds only a build-after list: not registered.
    if (it == _entries.end() || (!it->second.instance && !it->second.factory)) {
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
    if (!e.after.empty()) {
        // Copied: building the earlier services may rehash the map.
        const std::vector<ContainerNeed> after = e.after;
        _resolving.push_back(e.name);
        for (const ContainerNeed& need : after)
            ResolveRaw(need.type);
        _resolving.pop_back();
    }
    void* made = _entries[type].factory();
    // The factory may have rehashed the map: look the entry up again.
    Entry& again = _entries[type];
    again.creating = false;
    again.instance = made;
    return made;
}

}  // namespace Engine
