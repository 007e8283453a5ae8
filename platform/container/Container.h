#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/reflect/TypeInfo.h"

namespace Engine {

// Composition failed: a Construct parameter has no registration, or services need each other.
class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Creation { Eager, OnFirstRequest };

class Container;

template <class T>
concept HasConstruct = requires {
    &T::Construct;
};

// One thing a binding needs before it can be built: a Construct parameter or an explicit
// build-after service.
struct ContainerNeed {
    std::type_index type;
    std::string name;
};

// The types a Construct method asks for, in parameter order (references and pointers stripped).
template <class C, class... A>
std::vector<ContainerNeed> ConstructNeeds(void (C::*)(A...)) {
    return {ContainerNeed{
        std::type_index(typeid(std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<A>>>)),
        Demangle(typeid(std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<A>>>))}...};
}

template <class T>
std::vector<ContainerNeed> ConstructNeedsOf() {
    if constexpr (HasConstruct<T>)
        return ConstructNeeds(&T::Construct);
    else
        return {};
}

// The dependency-injection container: registered instances and single-instance bindings, with
// method injection through Construct(...), whose parameters are resolved depth first in order.
class Container final {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // Makes an existing object available as T (not owned).
    template <class T>
    void RegisterInstance(T* instance) {
        Entry& e = _entries[std::type_index(typeid(T))];
        e.instance = instance;
        e.name = Demangle(typeid(T));
    }

    // Binds interface I to one Impl, built on first request or eagerly by CreateEagerServices().
    template <class I, class Impl = I>
    void Bind(Creation creation) {
        static_assert(std::is_base_of_v<I, Impl>);
        Entry& e = _entries[std::type_index(typeid(I))];
        e.name = Demangle(typeid(I));
        e.needs = ConstructNeedsOf<Impl>();
        e.factory = [this]() -> void* {
            auto owned = std::make_unique<Impl>();
            Impl* impl = owned.get();
            _owned.push_back(
                std::shared_ptr<void>(owned.release(), [](void* p) { delete static_cast<Impl*>(p); }));
            Inject(*impl);
            _constructionOrder.push_back(Demangle(typeid(Impl)));
            return static_cast<I*>(impl);
        };
        if (creation == Creation::Eager)
            _eager.push_back(std::type_index(typeid(I)));
    }

    // Builds the service bound to T only once every service in Before... exists, building those
    // first (in the order given) if need be. This is the explicit form of "built after": a service
    // whose handlers must follow another's on a shared event or tick says so here, not through a
    // Construct parameter it does not use.
    template <class T, class... Before>
    void BuildAfter() {
        Entry& e = _entries[std::type_index(typeid(T))];
        (e.after.push_back(ContainerNeed{std::type_index(typeid(Before)), Demangle(typeid(Before))}), ...);
    }

    // Builds every eager binding, in registration order.
    void CreateEagerServices();

    // Without building anything: one line per binding whose Construct or build-after list asks for
    // something nothing is registered for ("'X', needed by 'Y'"), sorted.
    std::vector<std::string> MissingNeeds() const;
    // Without building anything: one line per binding that would need itself through its Construct
    // or build-after list ("'X' needs itself through 'Y'"), sorted.
    std::vector<std::string> NeedCycles() const;

    // Whether a type is registered, by its type index (for checks that only know the index).
    bool IsRegistered(std::type_index type) const {
        auto it = _entries.find(type);
        return it != _entries.end() && (it->second.instance || it->second.factory);
    }

    template <class T>
    bool IsRegistered() const {
        return IsRegistered(std::type_index(typeid(T)));
    }

    // The instance bound or registered as T; builds it on first request.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveRaw(std::type_index(typeid(T))));
    }

    // Calls obj.Construct(...) with every parameter resolved, when T has a Construct method.
    template <class T>
    void Inject(T& obj) {
        if constexpr (HasConstruct<T>)
            CallConstruct(obj, &T::Construct);
    }

    // Names of the bound services built so far, in construction order (for checks and tests);
    // scene components filled through Inject are not listed.
    const std::vector<std::string>& constructionOrder() const { return _constructionOrder; }

private:
    struct Entry {
        void* instance = nullptr;
        std::function<void*()> factory;
        std::string name;
        bool creating = false;
        std::vector<ContainerNeed> needs;
        std::vector<ContainerNeed> after;
    };

    void* ResolveRaw(std::type_index type);

    template <class A>
    decltype(auto) ResolveArg() {
        using Bare = std::remove_cvref_t<A>;
        if constexpr (std::is_pointer_v<Bare>) {
            using P = std::remove_cv_t<std::remove_pointer_t<Bare>>;
            return static_cast<Bare>(static_cast<P*>(ResolveRaw(std::type_index(typeid(P)))));
        } else {
            return static_cast<Bare&>(*static_cast<Bare*>(ResolveRaw(std::type_index(typeid(Bare)))));
        }
    }

    template <class T, class C, class... A>
    void CallConstruct(T& obj, void (C::*fn)(A...)) {
        _resolving.push_back(Demangle(typeid(T)));
        // Braced initialisation evaluates the arguments left to right: depth first, in parameter order.
        std::tuple<A...> args{ResolveArg<A>()...};
        _resolving.pop_back();
        std::apply([&](auto&&... a) { (obj.*fn)(std::forward<decltype(a)>(a)...); }, args);
    }

    std::unordered_map<std::type_index, Entry> _entries;
    std::vector<std::type_index> _eager;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<std::string> _resolving;
    std::vector<std::string> _constructionOrder;
};

}  // namespace Engine
