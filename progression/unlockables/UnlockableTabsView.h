#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/unlockables/EUnlockableType.h"

namespace Scripts::Unlockables {

class UnlockableTabButtonView;
class UnlockableTabView;

// Switches the shop between its type tabs; the first type's tab is active from the first frame.
class UnlockableTabsView final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

    void ChangeTab(EUnlockableType newTab);
    void RefreshTabs();
    EUnlockableType currentTab() const { return _currentTab; }

protected:
    void Awake() override;
    void Start() override { RefreshTabs(); }

private:
    std::vector<UnlockableTabButtonView*> _tabButtons;
    std::vector<UnlockableTabView*> _tabWindows;
    EUnlockableType _currentTab = EUnlockableType::None;
    Engine::Connections _connections;
};

}  // namespace Scripts::Unlockables
