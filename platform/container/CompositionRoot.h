#pragma once

#include <memory>
#include <vector>

#include "platform/container/Container.h"
#include "platform/container/Installer.h"
#include "platform/scene/Component.h"

namespace Engine {

// The scene component that composes the game: while its scene is being created it runs every listed
// installer in order, builds the eager services, and fills the scene's other components.
// Services subscribe in their Construct, so the installer list, the Construct parameters and the
// installers' build-after edges (Container::BuildAfter) decide the handler order of every event and
// tick; the game writes its own order down next to the test that pins it.
class CompositionRoot final : public Component {
public:
    std::vector<Installer*> installers;

    template <class V>
    void Describe(V& v) {
        v.Field("installers", installers);
    }

    // Composes first, before every other component of its scene.
    int ExecutionOrder() const override { return -32000; }
    Container* container() const { return _container.get(); }
    // The composition root of the running game, or null before composition.
    static CompositionRoot* Current();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Container> _container;
};

}  // namespace Engine
