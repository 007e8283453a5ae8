#include "frame/stages/StageConfig.h"

namespace Scripts::Stages {

void StageConfig::OnLoaded(const ErrorSink& error) {
    // Everything downstream reads these: catch them when the data is checked, not mid-game.
    if (!theme)
        error("theme", "every stage needs a theme");
    if (holdersCount < 1)
        error("holdersCount", "expected at least one holder");
    if (rings.empty())
        error("rings", "a stage needs at least one ring (the finish marker stands after the last)");
    // A slot per degree at most: more platforms than that cannot be told apart, and each one is an
    // object built at every spawn.
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (rings[i].platforms.size() > Platform::kMaxRingSlots)
            error("rings[" + std::to_string(i) + "].platforms", std::to_string(rings[i].platforms.size()) +
                                                                    " slots; a ring has at most " +
                                                                    std::to_string(Platform::kMaxRingSlots));
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const std::string path = "goals[" + std::to_string(i) + "]";
        if (!goals[i].tile)
            error(path + ".tile", "expected a tile kind");
        if (goals[i].count < 1)
            error(path + ".count", "expected a positive count");
    }
}

}  // namespace Scripts::Stages
