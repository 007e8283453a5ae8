/*
 * Declares the progress strip component, which follows spawned stages through its connections and
 * keeps a list of the markers it has created, so that the next refresh can remove them.
 */
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
class StageConfig;
}  // namespace Scripts::Stages

namespace Scripts::FeatureUnlock {

class FeaturesUnlockConfig;
class FeatureUnlockWidgetView;

// The progress strip: one marker per stage from the last milestone reached to the next one.
class FeatureUnlockLayoutView final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

    void Construct(FeaturesUnlockConfig& config, Stages::IStagesService& stagesService);
    // stageConfig may be null, as it is in the call from Start; the strip is worked out from
    // stageId.
    void RefreshProgress(int stageId, const Stages::StageConfig* stageConfig);
    const std::vector<FeatureUnlockWidgetView*>& spawnedWidgets() const { return _spawnedWidgets; }

protected:
    void Start() override;
    // The stage callback captures this, so it must be disconnected before the component goes.
    void OnDestroy() override { _connections.Clear(); }

private:
    void DespawnCurrentViews();

    FeaturesUnlockConfig* _config = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Transform* _transform = nullptr;
    // Not owned: the world destroys the markers' objects, and the list is emptied as soon as that
    // is requested.
    std::vector<FeatureUnlockWidgetView*> _spawnedWidgets;
    Engine::Connections _connections;
};

}  // namespace Scripts::FeatureUnlock
