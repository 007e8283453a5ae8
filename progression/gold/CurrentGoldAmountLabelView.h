#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Text;
}

namespace Scripts::Gold {

class IGoldService;

// Shows the gold balance on the text label of its own object.
class CurrentGoldAmountLabelView final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

    void Construct(IGoldService& goldService) { _goldService = &goldService; }
    void UpdateGoldLabel(int goldAmount);

protected:
    void Awake() override;
    void OnDestroy() override { _connections.Clear(); }

private:
    IGoldService* _goldService = nullptr;
    Engine::Text* _label = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Gold
