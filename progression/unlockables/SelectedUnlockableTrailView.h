#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/unlockables/EUnlockableType.h"

namespace Scripts::Unlockables {

class IUnlockablesService;
class UnlockableConfig;

// Gives the ball's trail the colour of the selected item of its type, from the first frame and on
// every selection: the visible effect of a shop purchase.
class SelectedUnlockableTrailView final : public Engine::Component {
public:
    EUnlockableType type = EUnlockableType::None;

    template <class V>
    void Describe(V& v) {
        v.Field("type", type);
    }

    void Construct(IUnlockablesService& unlockablesService);
    // Tints every ball trail with the item's colour, keeping the trail's own opacities.
    static void ApplyTrailColor(const UnlockableConfig& item);

protected:
    void Start() override;
    void OnDestroy() override { _connections.Clear(); }

private:
    IUnlockablesService* _unlockablesService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Unlockables
