/*
 * Registers the developer tools' assets and components by name and hooks the tools into the game
 * runner through two callbacks. The trace hook is a plain function, while the autoplay hook is a
 * factory: given the engine options it builds a bot and returns a step function. Each call of that
 * function lets the bot act on the world and translates its answer into an action for the runner,
 * so the runner needs no knowledge of the bot's own types.
 */
#include "tools/ToolsTypes.h"

#include <memory>
#include <stdexcept>

#include "frame/stages/StagesPrefsStrings.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/container/Registration.h"
#include "platform/runtime/GameRunner.h"
#include "tools/capture/CTRHandConfig.h"
#include "tools/capture/CTRHandSwitch.h"
#include "tools/capture/CTRHandView.h"
#include "tools/inspector/DevToolsLongPress.h"
#include "tools/inspector/DevToolsPrefToggle.h"
#include "tools/inspector/DevToolsStageJump.h"
#include "tools/inspector/ScriptableInspectorConfig.h"
#include "tools/inspector/ScriptableInspectorFieldWidget.h"
#include "tools/inspector/ScriptableInspectorList.h"
#include "tools/inspector/ScriptableInspectorNameWidget.h"
#include "tools/inspector/ScriptableInspectorOpener.h"
#include "tools/inspector/ScriptableInspectorPager.h"
#include "tools/inspector/ScriptableInspectorWindow.h"
#include "tools/qabot/NovicePlayerConfig.h"
#include "tools/qabot/QaBot.h"
#include "tools/trace/TraceInstaller.h"
#include "tools/trace/TraceRecorder.h"

namespace Scripts {

void RegisterToolsTypes() {
    using namespace Engine;
    // The string is the name data uses for the type, so renaming a class must not change it unless
    // the data changes too.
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
    RegisterComponentType<Tools::DevToolsStageJump>("DevToolsStageJump");

    RegisterAssetType<Tools::CTRHandConfig>("CTRHandConfig");
    RegisterComponentType<Tools::CTRHandView>("CTRHandView");
    RegisterComponentType<Tools::CTRHandSwitch>("CTRHandSwitch");

    // The game's class-level trace lines, for every run.
    GameRunner::SetGameTrace(&Tools::TraceRecorder::WatchClassEvents);

    // This names the type; the "NovicePlayer" looked up below names one asset of that type.
    RegisterAssetType<Tools::NovicePlayerConfig>("NovicePlayerConfig");

    // --autoplay: a fresh bot for every run; the novice plays by the data's NovicePlayer asset.
    GameRunner::SetAutoplay([](const EngineOptions& options) -> GameRunner::AutoplayStep {
        // Built inside the factory, so the options and the asset are read when a bot is asked for,
        // not at registration, when data need not be loaded yet.
        Tools::QaBotOptions bot;
        bot.stagesLimit = options.stages;
        bot.runs = options.runs;
        bot.seed = options.seed;
        // Any other player name skips this block without an error and leaves novice at its
        // default.
        if (options.player == "novice") {
            const AssetDatabase* db = AssetDatabase::Current();
            // No current database and no such asset both end as null and so reach the same throw,
            // which stops the run before a bot exists.
            bot.novice = db ? db->Get<Tools::NovicePlayerConfig>("NovicePlayer") : nullptr;
            if (!bot.novice)
                throw std::runtime_error("--player novice: the data has no NovicePlayer asset");
        }
        // The returned step function shares ownership of the bot, which keeps it alive after the
        // factory returns and lets it carry its state from one step to the next.
        auto player = std::make_shared<Tools::QaBot>(bot);
        return [player](World& world) {
            GameRunner::AutoplayAction action;
            // Play leaves the action as default-constructed; the other two cases set its kind.
            switch (player->Step(world)) {
                case Tools::QaBot::Action::Play:
                    break;
                case Tools::QaBot::Action::End:
                    action.kind = GameRunner::AutoplayAction::Kind::End;
                    break;
                case Tools::QaBot::Action::Restart:
                    action.kind = GameRunner::AutoplayAction::Kind::Restart;
                    // The stage to resume at travels with the restart as a pref value: a
                    // restartStage() of 6 adds the pair CURRENT_STAGE, 6.
                    action.prefInts.emplace_back(Stages::StagesPrefsStrings::CURRENT_STAGE,
                                                 player->restartStage());
                    break;
            }
            return action;
        };
    });
}

}  // namespace Scripts
