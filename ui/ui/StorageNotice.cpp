/*
 * Polls the prefs store for its current problem and shows a translated notice for a limited time
 * when that problem changes. _shown holds the problem last seen and _remaining the time left on
 * screen, so a notice can run out while its problem lasts.
 */
#include "ui/ui/StorageNotice.h"

#include "localisation/translation/ITranslationService.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Scripts::UI {

const char* StorageNotice::TextCode(Engine::StorageProblem problem) {
    switch (problem) {
        case Engine::StorageProblem::Full:
            return "STORAGE_FULL";
        case Engine::StorageProblem::Refused:
            return "STORAGE_REFUSED";
        case Engine::StorageProblem::InUse:
            return "STORAGE_IN_USE";
        case Engine::StorageProblem::Unavailable:
            return "STORAGE_UNAVAILABLE";
        case Engine::StorageProblem::None:
            break;
    }
    // Reached for None, which ShowText() filters out before asking for a code.
    return "";
}

void StorageNotice::Awake() {
    _group = GetComponentInChildren<Engine::CanvasGroup>(true);
    _label = GetComponentInChildren<Engine::Text>(true);
    _connections.Add(_translationService->OnLanguageChanged(), [this](const std::string&) { ShowText(); });
    Hide();
}

void StorageNotice::Update() {
    const Engine::IPrefsStore* store = Engine::PlayerPrefs::store();
    const Engine::StorageProblem problem = store ? store->Problem() : Engine::StorageProblem::None;
    // Once per problem: a retry that fails again says nothing new; saving again, then failing, does.
    if (problem != _shown) {
        if (problem == Engine::StorageProblem::None)
            Hide();
        else
            Show(problem);
        // Also records None, so the same problem coming back later counts as a change and is shown
        // again.
        _shown = problem;
    }
    if (_remaining <= 0.0f)
        return;
    // Unscaled time keeps the notice running out even while game time is slowed or stopped.
    _remaining -= Engine::Time::unscaledDeltaTime();
    if (_remaining <= 0.0f)
        Hide();
}

void StorageNotice::Show(Engine::StorageProblem problem) {
    // Set before ShowText(), which picks its text from _shown.
    _shown = problem;
    _remaining = showSeconds;
    ShowText();
    if (_group)
        _group->alpha = 1.0f;
}

// Hides through alpha alone and leaves _shown untouched, so a problem that persists after the
// timeout does not reopen the notice.
void StorageNotice::Hide() {
    _remaining = 0.0f;
    if (_group)
        _group->alpha = 0.0f;
}

void StorageNotice::ShowText() {
    if (_label && _shown != Engine::StorageProblem::None)
        _label->SetText(_translationService->GetTranslatedString(TextCode(_shown)));
}

void StorageNotice::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
