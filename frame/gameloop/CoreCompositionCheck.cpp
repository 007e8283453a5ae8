#include "frame/gameloop/CoreCompositionCheck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/kest/KestGameLoader.h"
#include "frame/stages/StageConfig.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/DataErrors.h"
#include "platform/container/CompositionCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Scripts::GameLoop {

void CheckCoreComposition(Engine::AssetDatabase& db, Engine::DataErrors& errors) {
    if (db.buildList().empty())
        return;  // reported by the build list check
    // The boot scene is the first in build.json; its loader names the core scene.
    const std::string& boot = db.buildList().front();
    Engine::World scratch;
    scratch.SetSceneBuilder(&db);
    Engine::DataErrors alreadyReported;  // by the tree check
    if (!db.BuildForCheck(scratch, boot, alreadyReported))
        return;  // reported by the build list check
    std::vector<Engine::CoreSceneSource> cores;
    std::vector<std::string> later;
    for (const auto& object : scratch.objects())
        for (const auto& component : object->components())
            if (const auto* loader = dynamic_cast<const KEST::KestGameLoader*>(component.get())) {
                cores.push_back({db.SceneFileOf(boot), object->name() + ".KestGameLoader.coreSceneName",
                                 loader->coreSceneName});
                later.insert(later.end(), loader->additionalScenesToLoad.begin(),
                             loader->additionalScenesToLoad.end());
            }
    scratch.Clear();
    // Stage scenes load while the composed game runs, so their components need its services too.
    for (const Stages::StageConfig* stage : db.All<Stages::StageConfig>())
        if (!stage->stageScene.empty() &&
            std::find(later.begin(), later.end(), stage->stageScene) == later.end())
            later.push_back(stage->stageScene);
    for (const Engine::CoreSceneSource& core : cores)
        Engine::CheckComposition(db, core, later, errors);
}

}  // namespace Scripts::GameLoop
