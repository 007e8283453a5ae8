/*
 * Registers the developer tools' asset and component types under the names that data uses, and
 * hooks the tools into the game runner. It has to run before data that names these types is
 * loaded, and before a run starts if that run is to have the trace lines or autoplay.
 */
#include "tools/ToolsTypes.h"

#include <memory>

#include "platform/container/Registration.h"
#include "platform/runtime/GameRunner.h"
#include "tools/capture/CTRHandConfig.h"
#include "tools/capture/CTRHandSwitch.h"
#include "tools/capture/CTRHandView.h"
#include "tools/inspector/DevToolsLongPress.h"
#include "tools/inspector/DevToolsPrefToggle.h"
#include "tools/inspector/ScriptableInspectorConfig.h"
#include "tools/inspector/ScriptableInspectorFieldWidget.h"
#include "tools/inspector/ScriptableInspectorList.h"
#include "tools/inspector/ScriptableInspectorNameWidget.h"
#include "tools/inspector/ScriptableInspectorOpener.h"
#include "tools/inspector/ScriptableInspectorPager.h"
#include "tools/inspector/ScriptableInspectorWindow.h"
#include "tools/qabot/QaBot.h"
#include "tools/trace/TraceInstaller.h"
#include "tools/trace/TraceRecorder.h"

namespace Scripts {

void RegisterToolsTypes() {
    using namespace Engine;
    // The name is given apart from the class, so renaming a class leaves existing data readable,
    // while changing the string breaks data that holds the old name.
    RegisterAssetType<Tools::TraceInstaller>("TraceInstaller");

    RegisterAssetType<Tools::ScriptableInspectorConfig>("ScriptableInspectorConfig");
    RegisterComponentType<Tools::ScriptableInspectorList>("ScriptableInspectorList");
    RegisterComponentType<Tools::ScriptableInspectorNameWidget>("ScriptableInspectorNameWidget");
    RegisterComponentType<Tools::ScriptableInspectorFieldWidget>("ScriptableInspectorFieldWidget");
    RegisterComponentType<Tools::ScriptableInspectorWindow>("ScriptableInspectorWindow");
    RegisterComponentType<Tools::ScriptableInspectorOpener>("ScriptableInspectorOpener");
    RegisterComponentType<Tools::ScriptableInspectorPager>("ScriptableInspectorPager");
    RegisterComponentType<Tools::DevToolsLongPress>("DevToolsLongPress");
    RegisterComponentType<Tools::DevToolsPrefToggle>("DevToolsPrefToggle");

    RegisterAssetType<Tools::CTRHandConfig>("CTRHandConfig");
    RegisterComponentType<Tools::CTRHandView>("CTRHandView");
    RegisterComponentType<Tools::CTRHandSwitch>("CTRHandSwitch");

    // The game's class-level trace lines, for every run.
    GameRunner::SetGameTrace(&Tools::TraceRecorder::WatchClassEvents);

    // --autoplay: a fresh bot for every run.
    GameRunner::SetAutoplay([](int stagesLimit) -> GameRunner::AutoplayStep {
        // The returned step shares ownership of the bot, so the bot lives as long as any copy of
        // the step and keeps its state from one call to the next.
        auto bot = std::make_shared<Tools::QaBot>(stagesLimit);
        return [bot](World& world) { return bot->Step(world); };
    });
}

}  // namespace Scripts
