#pragma once

#include <string>
#include <typeinfo>

#include "platform/container/Container.h"
#include "platform/container/Installer.h"

namespace Engine {

// The services a binding is built after (see Container::BuildAfter); empty: no explicit order.
template <class... Services>
struct BuiltAfter {};

// "expected a TilesConfig", "expected an UnlockablesConfig": the load error of a missing config.
std::string ExpectedConfigText(const std::type_info& config);

// The common installer shape: one config asset in the data field "config", registered as an
// instance, and one service interface bound to its implementation. A game installer derives from
// it under its own name and $type, so the data files stay as they are.
template <class Config, class Interface, class Impl, Creation creation, class After = BuiltAfter<>>
class ServiceInstaller : public Installer {
public:
    Config* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Container& container) override {
        container.RegisterInstance<Config>(config);
        container.Bind<Interface, Impl>(creation);
        OrderAfter(container, After{});
    }
    void OnLoaded(const ErrorSink& error) override {
        if (!config)
            error("config", ExpectedConfigText(typeid(Config)));
    }

private:
    template <class... Services>
    static void OrderAfter(Container& container, BuiltAfter<Services...>) {
        if constexpr (sizeof...(Services) > 0)
            container.BuildAfter<Interface, Services...>();
    }
};

// An installer without a config: it binds one service (Interface may be the service itself).
template <class Interface, class Impl, Creation creation>
class BindingInstaller : public Installer {
public:
    template <class V>
    void Describe(V&) {}
    void InstallBindings(Container& container) override { container.Bind<Interface, Impl>(creation); }
};

}  // namespace Engine
