#include "platform/container/CompositionCheck.h"

#include <algorithm>
#include <typeindex>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/DataErrors.h"
#include "platform/container/CompositionRoot.h"
#include "platform/container/Container.h"
#include "platform/container/Registration.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

// Every component built into the world, with the name of the object that holds it.
template <class Fn>
void ForEachComponent(const World& world, Fn fn) {
    for (const auto& object : world.objects())
        for (const auto& component : object->components())
            fn(*object, *component);
}

}  // namespace

void CheckComposition(AssetDatabase& db, const CoreSceneSource& core,
                      const std::vector<std::string>& laterScenes, DataErrors& errors) {
    const std::string coreFile = db.SceneFileOf(core.scene);
    if (coreFile.empty()) {
        errors.Add(core.file, core.field,
                   "no scene \"" + core.scene + "\" in the data folder to compose the game");
        return;
    }
    // What the scenes themselves get wrong the tree check has already said: not said twice here.
    DataErrors alreadyReported;
    World coreWorld;
    coreWorld.SetSceneBuilder(&db);
    db.BuildForCheck(coreWorld, core.scene, alreadyReported);
    std::vector<CompositionRoot*> roots;
    ForEachComponent(coreWorld, [&](GameObject&, Component& c) {
        if (auto* root = dynamic_cast<CompositionRoot*>(&c))
            roots.push_back(root);
    });
    if (roots.empty()) {
        errors.Add(coreFile, "objects",
                   "no CompositionRoot: the core scene composes the game's services and has none");
        coreWorld.Clear();
        return;
    }
    if (roots.size() > 1)
        errors.Add(coreFile, "objects", "more than one CompositionRoot: the game composes once");
    const std::string field = roots.front()->gameObject().name() + ".CompositionRoot.installers";
    // The installers register into a container that builds nothing: only what is asked for is read.
    Container container;
    const std::vector<Installer*>& installers = roots.front()->installers;
    if (installers.empty())
        errors.Add(coreFile, field, "lists no installer");
    for (std::size_t i = 0; i < installers.size(); ++i) {
        if (installers[i])
            installers[i]->InstallBindings(container);
        else
            errors.Add(coreFile, field + "[" + std::to_string(i) + "]", "expected an installer");
    }
    for (const std::string& line : container.MissingNeeds())
        errors.Add(coreFile, field, "no installer registers " + line);
    for (const std::string& line : container.NeedCycles())
        errors.Add(coreFile, field, "services would need each other while being built: " + line);
    // An installer in the data that the list leaves out binds nothing, even when no one asks for
    // its service (analytics, the trace): a silent hole in the game.
    for (Installer* asset : db.All<Installer>())
        if (std::find(installers.begin(), installers.end(), asset) == installers.end())
            errors.Add(asset->path(), "",
                       "an installer that " + field + " in " + coreFile +
                           " does not list: what it binds is missing from the game");

    // Components of the core and later scenes get their services from this composition.
    const auto checkComponents = [&](const World& world, const std::string& file) {
        const auto& allNeeds = ComponentConstructNeeds();
        ForEachComponent(world, [&](GameObject& object, Component& c) {
            auto it = allNeeds.find(std::type_index(typeid(c)));
            if (it == allNeeds.end())
                return;
            for (const ContainerNeed& need : it->second)
                if (!container.IsRegistered(need.type))
                    errors.Add(file, object.name() + "." + TypeRegistry::NameOf(typeid(c)),
                               "needs '" + need.name + "', which no installer of " + coreFile + " registers");
        });
    };
    checkComponents(coreWorld, coreFile);
    coreWorld.Clear();
    for (const std::string& scene : laterScenes) {
        if (scene == core.scene)
            continue;
        World sceneWorld;
        sceneWorld.SetSceneBuilder(&db);
        if (db.BuildForCheck(sceneWorld, scene, alreadyReported))
            checkComponents(sceneWorld, db.SceneFileOf(scene));
        sceneWorld.Clear();
    }
}

}  // namespace Engine
