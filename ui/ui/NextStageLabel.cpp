#include "ui/ui/NextStageLabel.h"

#include "frame/stages/IStagesService.h"
#include "localisation/translation/ITranslationService.h"
#include "platform/ui/Text.h"
#include "ui/ui/StageLabelText.h"

#include <limits>

namespace Scripts::UI {

void NextStageLabel::Awake() {
    _label = GetComponent<Engine::Text>();
    _connections.Add(_stagesService->OnStageStarted(), [this](int id) { OnStageStarted(id); });
    _connections.Add(_translationService->OnLanguageChanged(),
                     [this](const std::string& language) { OnLanguageChanged(language); });
}

void NextStageLabel::OnStageStarted(int stageIndex) {
    ShowStage(stageIndex);
}

void NextStageLabel::OnLanguageChanged(const std::string&) {
    ShowStage(_currentStageIndex);
}

void NextStageLabel::ShowStage(int stageIndex) {
    _currentStageIndex = stageIndex;
    // The stage after the current one, counted from 1; saturate rather than overflow on absurd ids.
    const int shown = stageIndex < std::numeric_limits<int>::max() - 1 ? stageIndex + 2 : stageIndex;
    _label->SetText(StageLabelText(shown, addPrefix, prefixTranslationCode, *_translationService));
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void NextStageLabel::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
