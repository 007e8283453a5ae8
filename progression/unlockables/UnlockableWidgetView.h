#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/unlockables/UnlockableConfig.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Scripts::Unlockables {

// One item of the shop grid: its picture and three looks (locked, unlocked, selected).
class UnlockableWidgetView final : public Engine::Component {
public:
    // Raised with the widget's item when it is clicked.
    Engine::Event<const UnlockableConfig&> OnItemClicked;
    const UnlockableConfig* item = nullptr;

    Engine::Image* _uiImage = nullptr;
    Engine::CanvasGroup* _lockedState = nullptr;
    Engine::CanvasGroup* _unlockedState = nullptr;
    Engine::CanvasGroup* _selectedState = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("_uiImage", _uiImage);
        v.Field("_lockedState", _lockedState);
        v.Field("_unlockedState", _unlockedState);
        v.Field("_selectedState", _selectedState);
    }

    // Shows this item's shop picture.
    void Initialize(const UnlockableConfig& config);
    // Shows exactly one look: locked, unlocked, or selected.
    void RefreshState(bool unlocked, bool selected);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DispatchClickedEvent();

    Engine::Button* _buttonCached = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Unlockables
