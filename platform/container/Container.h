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
        e.factory = [this]() -> void* {
            auto owned = std::make_unique<Impl>();
            Impl* impl = owned.get();
            _owned.push_back(
                std::shared_ptr<void>(owned.release(), [](void* p) { delete static_cast<Impl*>(p); }));
            Inject(*impl);
            return static_cast<I*>(impl);
        };
        if (creation == Creation::Eager)
            _eager.push_back(std::type_index(typeid(I)));
    }

    // Builds every eager binding, in registration order.
    void CreateEagerServices();

    template <class T>
    bool IsRegistered() const {
        return _entries.count(std::type_index(typeid(T))) != 0;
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

    // Names of the services built so far, in construction order (for checks and tests).
    const std::vector<std::string>& constructionOrder() const { return _constructionOrder; }

private:
    struct Entry {
        void* instance = nullptr;
        std::function<void*()> factory;
        std::string name;
        bool creating = false;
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
        _constructionOrder.push_back(Demangle(typeid(T)));
    }

    std::unordered_map<std::type_index, Entry> _entries;
    std::vector<std::type_index> _eager;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<std::string> _resolving;
    std::vector<std::string> _constructionOrder;
};

}  // namespace Engine
