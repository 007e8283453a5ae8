/*
 * Declares the affordability badge. Two transforms share the work: the component's own is scaled
 * to show or hide the badge, while the one set in the data is moved for the bounce.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/unlockables/EUnlockableType.h"

namespace Scripts::Gold {
class IGoldService;
}
namespace Scripts::Unlockables {
class IUnlockablesService;
}

namespace Scripts::GiftShop {

// A bouncing badge shown while the next item of its type is affordable.
class UnlockableNotificationView final : public Engine::Component {
public:
    Unlockables::EUnlockableType type = Unlockables::EUnlockableType::None;
    // Optional: without it the badge still appears and disappears but does not bounce.
    Engine::Transform* _animatedTransform = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("type", type);
        v.Field("_animatedTransform", _animatedTransform);
    }

    void Construct(Unlockables::IUnlockablesService& service, Gold::IGoldService& goldService);
    void RefreshNotification();
    void AnimateMovement();
    bool isVisible() const { return _isVisible; }

protected:
    // The events report only changes, so the first state has to be worked out here.
    void Start() override { RefreshNotification(); }
    void Update() override { AnimateMovement(); }
    // Both callbacks capture this and must not outlive the component.
    void OnDestroy() override { _connections.Clear(); }

private:
    static constexpr float _animationMagnitude = 8.0f;  // local units, height of a bounce
    static constexpr float _animationFrequency = 5.0f;  // radians per second of game time

    Engine::Transform* _transformCached = nullptr;
    Unlockables::IUnlockablesService* _unlockablesService = nullptr;
    Gold::IGoldService* _goldService = nullptr;
    // Starts false, so nothing bounces before the first refresh.
    bool _isVisible = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::GiftShop
