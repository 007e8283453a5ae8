#pragma once

#include <vector>

#include "localisation/tutorial/TutorialStateConfig.h"

namespace Scripts::Tutorial {

// The tutorial steps; the steps of one stage stand next to each other, in the order they show.
class TutorialConfig final : public Engine::Asset {
public:
    std::vector<TutorialStateConfig*> states;

    template <class V>
    void Describe(V& v) {
        v.Field("states", states);
    }
    void OnLoaded(const ErrorSink& error) override {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (!states[i])
                error("states[" + std::to_string(i) + "]", "expected a TutorialStateConfig");
    }
};

}  // namespace Scripts::Tutorial
