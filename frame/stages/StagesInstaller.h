#pragma once

#include <string>
#include <vector>

#include "frame/stages/StagesSet.h"
#include "platform/container/Installer.h"

namespace Scripts::Stages {

// Binds the stage service and registers the catalogue of the selected set.
class StagesInstaller final : public Engine::Installer {
public:
    std::string currentSetId = "Control";
    std::vector<StagesSet*> stagesSets;

    template <class V>
    void Describe(V& v) {
        v.Field("currentSetId", currentSetId);
        v.Field("stagesSets", stagesSets);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
    // The set whose id matches currentSetId, else the first; null when there is none.
    StagesSet* SelectedSet() const;
};

}  // namespace Scripts::Stages
