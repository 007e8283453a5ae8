/*
 * Runs a stage's tutorial steps one at a time through a single pending slot. A stage start arms
 * the first step with that stage id, the player loop's tick counts its delay down, and showing it
 * opens the registered views and may hold the pause. EndTutorial undoes this and arms the
 * following step when it belongs to the same stage.
 */
#include "localisation/tutorial/TutorialService.h"

#include "localisation/tutorial/TutorialPopUp.h"
#include "localisation/tutorial/TutorialWindow.h"
#include "platform/core/Time.h"

namespace Scripts::Tutorial {

void TutorialService::Construct(TutorialConfig& config, Stages::IStagesService& stagesService,
                                Pause::IPauseService& pauseService, GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _stagesService = &stagesService;
    _pauseService = &pauseService;
    _isFinished = true;
    _connections.Add(_stagesService->OnStageStarted(),
                     [this](int stageId) { CheckTutorialForLevel(stageId); });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { HandleTutorialDelay(); });
}

void TutorialService::RegisterPopUp(TutorialPopUp& popUp) {
    _popUp = Engine::Handle<TutorialPopUp>(&popUp);
    _viewsRegistered = true;
}

void TutorialService::RegisterWindow(TutorialWindow& window) {
    _window = Engine::Handle<TutorialWindow>(&window);
    _viewsRegistered = true;
}

void TutorialService::CheckTutorialForLevel(int stageId) {
    const auto& states = _config->states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i] && states[i]->stageId == stageId) {
            // The index is kept beside the pointer because EndTutorial clears the pointer before
            // the following step is looked up.
            _currentTutorialIndex = static_cast<int>(i);
            _currentTutorial = states[i];
            _tutorialPending = true;
            _tutorialDelay = states[i]->startDelay;
            return;
        }
    }
}

void TutorialService::HandleTutorialDelay() {
    if (!_tutorialPending)
        return;
    // Game time: a frozen game does not bring the next step closer.
    _tutorialDelay -= Engine::Time::deltaTime();
    if (_tutorialDelay > 0.0f)
        return;
    ShowTutorial();
    _tutorialPending = false;
}

void TutorialService::ShowTutorial() {
    // A step ended before it showed leaves nothing to show.
    if (!_currentTutorial)
        return;
    const TutorialStateConfig& step = *_currentTutorial;
    bool shown = false;
    if (step.showWindow)
        if (TutorialWindow* window = _window.Get()) {
            window->Show(step.windowTitle, step.windowBody, step.windowImage);
            shown = true;
        }
    if (step.showPopUp)
        if (TutorialPopUp* popUp = _popUp.Get()) {
            popUp->Show(step.popUpText);
            shown = true;
        }
    // Views that were placed and are gone (switched off by the tutorial feature flag) leave nothing
    // that could end the pause.
    const bool viewsGone = _viewsRegistered && !shown && (step.showWindow || step.showPopUp);
    // The pause is skipped just when views had registered, the step asked for one and none could
    // be reached. If no view ever registered, the step still holds the pause until EndTutorial.
    if (step.pauseGame && !viewsGone)
        _pauseService->Hold(Pause::PauseReason::TutorialCard);
}

void TutorialService::EndTutorial() {
    if (!_currentTutorial)
        return;
    const TutorialStateConfig& step = *_currentTutorial;
    // The handles are resolved again here, since a view may have been destroyed while its step was
    // showing.
    if (step.showWindow)
        if (TutorialWindow* window = _window.Get())
            window->Close();
    if (step.showPopUp)
        if (TutorialPopUp* popUp = _popUp.Get())
            popUp->Close();
    // Releasing the card's reason lets play go on only if nothing else holds it.
    if (step.pauseGame)
        _pauseService->Release(Pause::PauseReason::TutorialCard);
    // Cleared before the search, so that with no next step a second EndTutorial stops at its first
    // check, and a delay still running ends without showing anything.
    _currentTutorial = nullptr;
    CheckForNextTutorial();
}

void TutorialService::CheckForNextTutorial() {
    const auto& states = _config->states;
    const std::size_t i = static_cast<std::size_t>(_currentTutorialIndex);
    if (i + 1 >= states.size())
        return;
    const TutorialStateConfig* current = states[i];
    const TutorialStateConfig* next = states[i + 1];
    if (!current || !next || next->stageId != current->stageId)
        return;
    _currentTutorialIndex = static_cast<int>(i + 1);
    _currentTutorial = next;
    _tutorialPending = true;
    // Both delays count from the stage start, so the wait is their difference: steps at 2 and 5
    // seconds leave 3 seconds of game time between the end of the first and the showing of the
    // second. A difference of zero or less shows the step on the next tick.
    _tutorialDelay = next->startDelay - current->startDelay;
}

}  // namespace Scripts::Tutorial
