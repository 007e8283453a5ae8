/*
 * Holds the template from which the widgets for a stage's goals are made, and reports a load error
 * when that template is not set.
 */
#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"
#include "puzzle/goal/GoalView.h"

namespace Scripts::Goal {

// The goal widget template.
class GoalConfig final : public Engine::Asset {
public:
    Engine::Prefab<GoalView> prefab;

    template <class V>
    void Describe(V& v) {
        v.Field("prefab", prefab);
    }
    void OnLoaded(const ErrorSink& error) override {
        if (!prefab)
            error("prefab", "expected the goal widget template");
    }
};

}  // namespace Scripts::Goal
