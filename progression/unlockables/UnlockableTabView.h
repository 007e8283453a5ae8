#pragma once

#include "platform/scene/Component.h"
#include "progression/unlockables/EUnlockableType.h"

namespace Scripts::UI {
class Window;
}

namespace Scripts::Unlockables {

// The page of one type in the shop: a window opened while its tab is the current one.
class UnlockableTabView final : public Engine::Component {
public:
    EUnlockableType type = EUnlockableType::None;

    template <class V>
    void Describe(V& v) {
        v.Field("type", type);
    }

    // Opens or closes the page's window, only when that changes its state (no fade restarts).
    void SetState(bool isActive);

protected:
    void Awake() override;

private:
    UI::Window* _windowCached = nullptr;
};

}  // namespace Scripts::Unlockables
