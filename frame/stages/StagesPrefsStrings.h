#pragma once

namespace Scripts::Stages {

struct StagesPrefsStrings {
    // Persistent int: the current stage id.
    static constexpr const char* CURRENT_STAGE = "CurrentStage";
};

}  // namespace Scripts::Stages
