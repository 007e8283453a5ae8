#pragma once

#include <string>

#include "frame/stages/IStagesService.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine

namespace Scripts::UI {
class Window;
}

namespace Scripts::Tools {

// The inspector's jump to a stage: type a stage number (1 = the first) and press the button or
// Return. The run goes on to an in-memory copy of its settings first, so the jump and whatever is
// played after it leave the player's stored progress as it was; then that stage is spawned and the
// inspector closes. The label tells what happened ("Stage 12", "not a stage number").
class DevToolsStageJump final : public Engine::Component {
public:
    Engine::InputField* input = nullptr;
    Engine::Text* status = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("input", input);
        v.Field("status", status);
    }

    void Construct(Stages::IStagesService& stagesService) { _stagesService = &stagesService; }

    // Jumps to the stage number in the input; false, saying why on the label, when it is none.
    bool Jump();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Tools
