/*
 * Pairs an id with an ordered stage list, so that one of several catalogues can be picked by its
 * id.
 */
#pragma once

#include <string>

#include "frame/stages/StageConfig.h"

namespace Scripts::Stages {

// A named catalogue of stages.
class StagesSet final : public Engine::Asset {
public:
    // The same default as currentSetId in StagesInstaller, so a set and an installer that both
    // leave it unset match.
    std::string setId = "Control";
    StageList stages;

    template <class V>
    void Describe(V& v) {
        v.Field("setId", setId);
        v.Field("stages", stages);
    }
};

}  // namespace Scripts::Stages
