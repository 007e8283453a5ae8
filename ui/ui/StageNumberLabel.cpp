/*
 * Remembers the last stage index shown, so a language change can redraw the same number with a
 * newly translated prefix.
 */
#include "ui/ui/StageNumberLabel.h"

#include <limits>

#include "localisation/translation/ITranslationService.h"
#include "platform/ui/Text.h"
#include "ui/ui/StageLabelText.h"

namespace Scripts::UI {

void StageNumberLabel::Awake() {
    _label = GetComponent<Engine::Text>();
    _connections.Add(_translationService->OnLanguageChanged(),
                     [this](const std::string& language) { OnLanguageChanged(language); });
}

void StageNumberLabel::OnLanguageChanged(const std::string&) {
    ShowStage(_currentStageIndex);
}

void StageNumberLabel::ShowStage(int stageIndex) {
    _currentStageIndex = stageIndex;
    // Stage ids count from 0, players from 1. Saturate rather than overflow on absurd ids.
    const int offset = 1 + _stagesAhead;
    // The limit is lowered by the offset so the test itself cannot overflow. With an offset of 2,
    // index 4 shows 6, while an index one below the int maximum is shown as it is.
    const int shown =
        stageIndex <= std::numeric_limits<int>::max() - offset ? stageIndex + offset : stageIndex;
    _label->SetText(StageLabelText(shown, addPrefix, prefixTranslationCode, *_translationService));
}

}  // namespace Scripts::UI
