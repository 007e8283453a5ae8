#include "tools/inspector/DevToolsStageJump.h"

#include "platform/assets/FieldText.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/runtime/GameRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shared/ui/Window.h"

namespace Scripts::Tools {

void DevToolsStageJump::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        _connections.Add(button->onClick, [this] { Jump(); });
    // Return in the field jumps as the button does; an edit ended by a press (on the button, say)
    // leaves the jump to what was pressed.
    if (input)
        _connections.Add(input->onEndEdit, [this](const std::string& text) {
            if (!text.empty() && Engine::Input::GetKeyDown(Engine::KeyCode::Return))
                Jump();
        });
}

void DevToolsStageJump::OnDestroy() {
    _connections.Clear();
}

bool DevToolsStageJump::Jump() {
    int number = 0;
    if (!input || !Engine::ParseInt(input->text, number) || number < 1) {
        if (status)
            status->SetText("Not a stage number");
        return false;
    }
    if (!_stagesService)
        return false;
    Engine::GameRunner::PlayOnCopyOfSettings();
    Engine::Log::Info("Inspector: jump to stage " + std::to_string(number));
    _stagesService->JumpToStage(number - 1);
    if (status)
        status->SetText("Stage " + std::to_string(number) + ", settings not stored");
    // The inspector steps aside so the stage is seen.
    if (auto* window = gameObject().GetComponentInParent<UI::Window>())
        window->Close();
    return true;
}

}  // namespace Scripts::Tools
