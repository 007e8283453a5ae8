#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Scripts::Tools {

// A switch for captures: each click of the button on its object flips the int setting `key`
// between 0 and 1; the label shows "caption: on" or "caption: off".
class DevToolsPrefToggle final : public Engine::Component {
public:
    std::string key;
    std::string caption;
    Engine::Text* label = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("key", key);
        v.Field("caption", caption);
        v.Field("label", label);
    }

    void Flip();
    bool isOn() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshLabel();

    Engine::Handle<Engine::Button> _button;
    Engine::Connections _connections;
    int _shownState = -1;  // the state the label shows; -1 before the first refresh
};

}  // namespace Scripts::Tools
