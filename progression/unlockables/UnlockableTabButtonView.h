#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/unlockables/EUnlockableType.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Scripts::Unlockables {

// The shop tab of one type: raises its type when clicked and shows an active or inactive look.
class UnlockableTabButtonView final : public Engine::Component {
public:
    // Raised with the tab's type when it is clicked.
    Engine::Event<EUnlockableType> OnClicked;
    EUnlockableType type = EUnlockableType::None;
    Engine::CanvasGroup* _activeGroup = nullptr;
    Engine::CanvasGroup* _inactiveGroup = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("type", type);
        v.Field("_activeGroup", _activeGroup);
        v.Field("_inactiveGroup", _inactiveGroup);
    }

    // Shows the active look (visible, clickable, blocking taps) or the inactive one.
    void SetState(bool isActive);

protected:
    void Awake() override;

private:
    void DispatchClickedEvent() { OnClicked.Raise(type); }

    Engine::Button* _buttonCached = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Unlockables
