/*
 * Updates a text whenever a stage finishes: the translated out-of-space message on a loss with no
 * holder available, otherwise an empty string. Construct has to run before Awake, which subscribes
 * only if it has the stage service.
 */
#include "puzzle/checking/CheckingFailTextView.h"

namespace Scripts::Checking {

void CheckingFailTextView::Construct(Stages::IStagesService& stagesService,
                                     Holder::IHolderService& holderService,
                                     Translation::ITranslationService& translationService) {
    _stagesService = &stagesService;
    _translationService = &translationService;
    _holderService = &holderService;
}

void CheckingFailTextView::Awake() {
    _textMesh = GetComponent<Engine::Text>();
    if (_stagesService)
        _connections.Add(_stagesService->OnStageFinished(),
                         [this](int id, bool success) { SetText(id, success); });
}

void CheckingFailTextView::OnDestroy() {
    _connections.Clear();
}

void CheckingFailTextView::SetText(int, bool success) {
    if (!_textMesh)
        return;
    // A loss with a holder still available, such as an early platform hit, clears the text.
    const bool outOfSpace = !success && !_holderService->IsHolderAvailable();
    _textMesh->SetText(outOfSpace ? _translationService->GetTranslatedString(kOutOfSpaceCode) : "");
}

}  // namespace Scripts::Checking
