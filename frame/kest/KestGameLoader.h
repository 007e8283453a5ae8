#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/reflect/FieldRange.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace Scripts::KEST {

// Boot scene: loads the core scene (after the remote flags settle, when asked to), then the other
// game scenes next to it, then unloads the boot scene.
class KestGameLoader final : public Engine::Component {
public:
    bool waitForRemoteConfiguration = false;
    std::string coreSceneName = "Core";
    std::vector<std::string> additionalScenesToLoad;

    template <class V>
    void Describe(V& v) {
        v.Field("waitForRemoteConfiguration", waitForRemoteConfiguration);
        v.Field("coreSceneName", coreSceneName, Engine::SceneNameField{});
        v.Field("additionalScenesToLoad", additionalScenesToLoad, Engine::SceneNameField{});
    }

    void OnRemoteConfigLoaded(bool fromRemote);
    void HandleLoadScenes();
    void HandleSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Connections _connections;
    bool _started = false;
    bool _requested = false;
};

}  // namespace Scripts::KEST
