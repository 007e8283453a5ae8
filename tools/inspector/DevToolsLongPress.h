#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerHandler.h"

namespace Scripts::Tools {

// A hidden gesture for phones: holding the pointer on this object for holdSeconds (real time)
// raises LongPressed once. The press ends early when the pointer is released or leaves the object.
class DevToolsLongPress final : public Engine::Component, public Engine::IPointerHandler {
public:
    float holdSeconds = 2.0f;  // seconds of real time the press must last

    template <class V>
    void Describe(V& v) {
        v.Field("holdSeconds", holdSeconds);
    }

    // Class-level: raised when any long press completes.
    static Engine::EventView<> LongPressed();

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;
    bool isPressing() const { return _pressing; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool _pressing = false;
    float _heldSeconds = 0.0f;
};

}  // namespace Scripts::Tools
