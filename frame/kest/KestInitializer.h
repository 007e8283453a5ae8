#pragma once

#include "platform/scene/Component.h"

namespace Scripts::KEST {

// Boot scene: sets the publisher's SDK up when created, before every other boot component.
class KestInitializer final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    // Ahead of the default order 0, so the SDK is ready for the other boot components.
    int ExecutionOrder() const override { return -1000; }

protected:
    void Awake() override;
};

}  // namespace Scripts::KEST
