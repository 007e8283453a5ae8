/*
 * Pairs the UI component classes, and one asset class, with the strings that data uses to name
 * them. The work is done by one function with no state of its own, so nothing is registered until
 * it is called. Headers such as AssistButton.h and ContinueButton.h only forward-declare the
 * services that their Construct takes; the service headers included here give the registration
 * templates the complete types.
 */
#include "ui/UiTypes.h"

#include "ball_run/ball/IBallService.h"
#include "ball_run/playercontrol/IPlayerControlService.h"
#include "feedback/audio/IMusicService.h"
#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"
#include "localisation/translation/ITranslationService.h"
#include "platform/container/Registration.h"
#include "platform/ui/Button.h"
#include "shared/ui/Window.h"
#include "ui/ui/AssistButton.h"
#include "ui/ui/ContinueButton.h"
#include "ui/ui/CurrentStageLabel.h"
#include "ui/ui/GameplayWindow.h"
#include "ui/ui/HideUIElementUntilStage.h"
#include "ui/ui/MainMenuWindow.h"
#include "ui/ui/MenuFocus.h"
#include "ui/ui/NewVersionNotice.h"
#include "ui/ui/NextStageLabel.h"
#include "ui/ui/NextStageLabelBackground.h"
#include "ui/ui/PausePlayWhileOpen.h"
#include "ui/ui/PhysicalButton.h"
#include "ui/ui/QuitGameButton.h"
#include "ui/ui/QuitGameWindow.h"
#include "ui/ui/ResumeCountdownView.h"
#include "ui/ui/RotateUIView.h"
#include "ui/ui/SettingsLinksConfig.h"
#include "ui/ui/SettingsOpenButton.h"
#include "ui/ui/SettingsWindow.h"
#include "ui/ui/StageFinishedWindow.h"
#include "ui/ui/StageProgressBar.h"
#include "ui/ui/StageProgressTracker.h"
#include "ui/ui/StageResultLabel.h"
#include "ui/ui/StartGameButton.h"
#include "ui/ui/StorageNotice.h"
#include "ui/ui/TapToGoOnCard.h"
#include "ui/ui/WindowCloseButton.h"
#include "ui/ui/WindowOpenButton.h"
#include "ui/ui/WindowPopUpAnimation.h"
#include "ui/uianimations/UIAnimationSwing.h"

namespace Scripts {

// Each string repeats the class name without its namespace. The string is a separate literal, so
// renaming a class in C++ does not change the name that data uses; changing the string does. A new
// component needs both its include above and a line here. The using directive serves the Register
// calls, and UI:: still means Scripts::UI, because names in the enclosing namespace are found
// before those the directive brings in.
void RegisterUiTypes() {
    using namespace Engine;
    // Windows and screens.
    RegisterComponentType<UI::PausePlayWhileOpen>("PausePlayWhileOpen");
    RegisterComponentType<UI::TapToGoOnCard>("TapToGoOnCard");
    RegisterComponentType<UI::ResumeCountdownView>("ResumeCountdownView");
    RegisterComponentType<UI::StageProgressTracker>("StageProgressTracker");
    RegisterComponentType<UI::WindowCloseButton>("WindowCloseButton");
    RegisterComponentType<UI::WindowPopUpAnimation>("WindowPopUpAnimation");
    RegisterComponentType<UI::MainMenuWindow>("MainMenuWindow");
    RegisterComponentType<UI::GameplayWindow>("GameplayWindow");
    RegisterComponentType<UI::StageFinishedWindow>("StageFinishedWindow");
    RegisterComponentType<UI::StartGameButton>("StartGameButton");
    // Its Describe lists no fields, so data can place this component but has nothing to set on it.
    RegisterComponentType<UI::ContinueButton>("ContinueButton");
    RegisterComponentType<UI::CurrentStageLabel>("CurrentStageLabel");
    RegisterComponentType<UI::NextStageLabel>("NextStageLabel");
    RegisterComponentType<UI::NextStageLabelBackground>("NextStageLabelBackground");
    RegisterComponentType<UI::StageProgressBar>("StageProgressBar");
    RegisterComponentType<UI::StageResultLabel>("StageResultLabel");
    RegisterComponentType<UI::HideUIElementUntilStage>("HideUIElementUntilStage");
    RegisterComponentType<UI::RotateUIView>("RotateUIView");
    RegisterComponentType<UI::StorageNotice>("StorageNotice");
    // This class comes from UIAnimations, not UI. The string does not show that, so names have to
    // differ across both namespaces.
    RegisterComponentType<UIAnimations::UIAnimationSwing>("UIAnimationSwing");
    // Settings and quit.
    RegisterAssetType<UI::SettingsLinksConfig>("SettingsLinksConfig");
    RegisterComponentType<UI::SettingsOpenButton>("SettingsOpenButton");
    RegisterComponentType<UI::SettingsWindow>("SettingsWindow");
    RegisterComponentType<UI::QuitGameWindow>("QuitGameWindow");
    RegisterComponentType<UI::QuitGameButton>("QuitGameButton");
    RegisterComponentType<UI::NewVersionNotice>("NewVersionNotice");
    RegisterComponentType<UI::PhysicalButton>("PhysicalButton");
    RegisterComponentType<UI::MenuFocus>("MenuFocus");
    RegisterComponentType<UI::WindowOpenButton>("WindowOpenButton");
    // Its assist field is plain text, looked up in Awake, so registration does not check that the
    // name is a known assist.
    RegisterComponentType<UI::AssistButton>("AssistButton");
}

}  // namespace Scripts
