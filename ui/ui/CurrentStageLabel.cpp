#include "ui/ui/CurrentStageLabel.h"

#include "frame/stages/IStagesService.h"
#include "localisation/translation/ITranslationService.h"
#include "platform/ui/Text.h"
#include "ui/ui/StageLabelText.h"

#include <limits>

namespace Scripts::UI {

void CurrentStageLabel::Awake() {
    _label = GetComponent<Engine::Text>();
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& config) { OnStageStarted(id, config); });
    _connections.Add(_translationService->OnLanguageChanged(),
                     [this](const std::string& language) { OnLanguageChanged(language); });
    ShowStage(_stagesService->CurrentStageId());
}

void CurrentStageLabel::OnStageStarted(int stageIndex, const Stages::StageConfig&) {
    ShowStage(stageIndex);
}

void CurrentStageLabel::OnLanguageChanged(const std::string&) {
    ShowStage(_currentStageIndex);
}

void CurrentStageLabel::ShowStage(int stageIndex) {
    _currentStageIndex = stageIndex;
    // Stage ids count from 0; players count from 1. Saturate rather than overflow on absurd ids.
    const int shown = stageIndex < std::numeric_limits<int>::max() ? stageIndex + 1 : stageIndex;
    _label->SetText(StageLabelText(shown, addPrefix, prefixTranslationCode, *_translationService));
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void CurrentStageLabel::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
