/*
 * Declares a small state machine holding one step at a time, which is first pending while its
 * delay runs and then shown. The step pointer, its index and the pending flag carry that state
 * between stage starts, ticks and EndTutorial.
 */
#pragma once

#include "frame/gameloop/IPlayerLoop.h"
#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"
#include "localisation/tutorial/ITutorialService.h"
#include "localisation/tutorial/TutorialConfig.h"
#include "platform/core/Handle.h"

namespace Scripts::Tutorial {

class TutorialService final : public ITutorialService {
public:
    bool IsFinished() const override { return _isFinished; }
    void Construct(TutorialConfig& config, Stages::IStagesService& stagesService,
                   Pause::IPauseService& pauseService, GameLoop::IPlayerLoop& playerLoop);
    void RegisterPopUp(TutorialPopUp& popUp) override;
    void RegisterWindow(TutorialWindow& window) override;
    void EndTutorial() override;

    void CheckTutorialForLevel(int stageId);
    void HandleTutorialDelay();
    const TutorialStateConfig* currentTutorial() const { return _currentTutorial; }
    bool tutorialPending() const { return _tutorialPending; }

private:
    void ShowTutorial();
    void CheckForNextTutorial();

    bool _isFinished = false;
    TutorialConfig* _config = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Pause::IPauseService* _pauseService = nullptr;
    // Weak: the window and pop-up are scene objects and may be destroyed before the service.
    Engine::Handle<TutorialPopUp> _popUp;
    Engine::Handle<TutorialWindow> _window;
    // Set by the first registration and never cleared, which tells views that are gone from views
    // that never registered.
    bool _viewsRegistered = false;
    // Null while no step is armed or showing.
    const TutorialStateConfig* _currentTutorial = nullptr;
    // Outlives _currentTutorial being cleared, as the search for the next step starts from it.
    int _currentTutorialIndex = 0;
    bool _tutorialPending = false;
    float _tutorialDelay = 0.0f;
    Engine::Connections _connections;
};

}  // namespace Scripts::Tutorial
