#pragma once

namespace Scripts::Tutorial {

class TutorialPopUp;
class TutorialWindow;

// Runs the tutorial steps of the started stage.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    // True for the whole run.
    virtual bool IsFinished() const = 0;
    // Keeps this pop-up for the steps, replacing any earlier one.
    virtual void RegisterPopUp(TutorialPopUp& popUp) = 0;
    // Keeps this window for the steps, replacing any earlier one.
    virtual void RegisterWindow(TutorialWindow& window) = 0;
    // Ends the current step (closing what it showed, resuming time) and arms the stage's next one.
    virtual void EndTutorial() = 0;
};

}  // namespace Scripts::Tutorial
