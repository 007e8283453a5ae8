#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Text;
}

namespace Scripts::Gold {

class IGoldService;

// A gold figure on the text label of its own object: shown when created and redrawn whenever the
// service raises the figure's event. The balance and the stage's earnings are its two figures.
class GoldAmountLabelView : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

    void Construct(IGoldService& goldService) { _goldService = &goldService; }
    void UpdateGoldLabel(int goldAmount);

protected:
    // What one figure is: its change event, its value now, and the text before the number.
    struct Figure {
        Engine::EventView<int> (IGoldService::*changed)();
        int (IGoldService::*current)() const;
        const char* prefix;
    };
    explicit GoldAmountLabelView(Figure figure) : _figure(figure) {}

    void Awake() override;
    void OnDestroy() override { _connections.Clear(); }

private:
    Figure _figure;
    IGoldService* _goldService = nullptr;
    Engine::Text* _label = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Gold
