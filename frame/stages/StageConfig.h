#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/reflect/FieldRange.h"
#include "shared/goal/GoalDefinition.h"
#include "shared/platform/RingDefinition.h"
#include "shared/themes/ThemeConfig.h"

namespace Scripts::Stages {

// One stage: its rings, goals, theme, holder count and an optional scene of its own.
class StageConfig final : public Engine::Asset {
public:
    std::string stageScene;  // loaded next to the game scenes while this stage is current; empty: none
    int holdersCount = 7;
    Themes::ThemeConfig* theme = nullptr;
    std::vector<Platform::RingDefinition> rings;
    std::vector<Goal::GoalDefinition> goals;

    template <class V>
    void Describe(V& v) {
        v.Field("stageScene", stageScene, Engine::SceneNameField{});
        v.Field("holdersCount", holdersCount, Engine::FieldRange{1, 12});
        v.Field("theme", theme);
        v.Field("rings", rings);
        v.Field("goals", goals);
    }
    void OnLoaded(const ErrorSink& error) override;
};

// The catalogue: stages in play order.
using StageList = std::vector<StageConfig*>;

}  // namespace Scripts::Stages
