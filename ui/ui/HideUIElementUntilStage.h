#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::UI {

// Keeps an element scaled to nothing on stages before showOnLevel (a zero-based stage id).
class HideUIElementUntilStage final : public Engine::Component {
public:
    int showOnLevel = -1;

    template <class V>
    void Describe(V& v) {
        v.Field("showOnLevel", showOnLevel);
    }
    void Construct(Stages::IStagesService& stagesService);

    void RefreshObject(int stageId, const Stages::StageConfig& stageConfig);

private:
    void Refresh(int stageId);

    Engine::Transform* _transformCached = nullptr;
    // Removed when the element is destroyed, so an unloaded screen is never called back.
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
