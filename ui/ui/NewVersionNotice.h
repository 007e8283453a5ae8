#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::UI {

// A line in the main menu that shows once a newer build of the game is stored: it starts the next
// time the game is opened, never in the middle of a stage. Hidden until then.
class NewVersionNotice final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
