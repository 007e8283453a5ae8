#include "ui/ui/StageResultLabel.h"

#include "frame/stages/IStagesService.h"
#include "localisation/translation/ITranslationService.h"
#include "platform/ui/Text.h"

namespace Scripts::UI {

void StageResultLabel::Awake() {
    _label = GetComponent<Engine::Text>();
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int id, bool success) { OnStageFinished(id, success); });
}

void StageResultLabel::OnStageFinished(int, bool success) {
    _label->SetText(
        _translationService->GetTranslatedString(success ? successTranslationCode : failureTranslationCode));
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void StageResultLabel::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
