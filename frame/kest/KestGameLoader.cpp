#include "frame/kest/KestGameLoader.h"

#include "frame/kest/KestRemoteConfigEvents.h"
#include "platform/scene/World.h"

namespace Scripts::KEST {

void KestGameLoader::Awake() {
    _connections.Add(KestRemoteConfigEvents::RemoteConfigLoaded(),
                     [this](bool fromRemote) { OnRemoteConfigLoaded(fromRemote); });
    _connections.Add(
        gameObject().world().sceneLoaded,
        [this](Engine::Scene& scene, Engine::LoadSceneMode mode) { HandleSceneLoaded(scene, mode); });
}

void KestGameLoader::Start() {
    _started = true;
    // The flags controller may have announced before this loader subscribed: the remembered raise counts.
    if (!waitForRemoteConfiguration || KestRemoteConfigEvents::WasRaised())
        HandleLoadScenes();
}

void KestGameLoader::OnRemoteConfigLoaded(bool) {
    // Before the first frame the loader is not listening yet; Start reads the remembered raise.
    if (waitForRemoteConfiguration && _started)
        HandleLoadScenes();
}

void KestGameLoader::HandleLoadScenes() {
    if (_requested)
        return;
    _requested = true;
    gameObject().world().LoadSceneAsync(coreSceneName);
}

void KestGameLoader::HandleSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode) {
    if (scene.name() != coreSceneName)
        return;
    Engine::World& world = gameObject().world();
    for (const std::string& name : additionalScenesToLoad)
        world.LoadSceneAsync(name);
    world.UnloadSceneAsync(0);
}

void KestGameLoader::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::KEST
