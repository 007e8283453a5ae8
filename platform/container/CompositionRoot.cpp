#include "platform/container/CompositionRoot.h"

#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {
CompositionRoot* g_current = nullptr;
}

CompositionRoot* CompositionRoot::Current() {
    return g_current;
}

void CompositionRoot::Awake() {
    _container = std::make_shared<Container>();
    // The services outlive every scene component, whatever order the scenes are torn down in.
    gameObject().world().KeepAlive(_container);
    g_current = this;
    Container* container = _container.get();
    for (Installer* installer : installers)
        if (installer)
            installer->InstallBindings(*container);
    // Components created from here on (by services or by this scene) get their services first.
    gameObject().world().SetInjector([container](Component& component) {
        if (const auto* inject = TypeRegistry::Instance().FindInjector(typeid(component)))
            (*inject)(component, *container);
    });
    container->CreateEagerServices();
}

void CompositionRoot::OnDestroy() {
    if (g_current == this)
        g_current = nullptr;
    gameObject().world().SetInjector(nullptr);
}

}  // namespace Engine
