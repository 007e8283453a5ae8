#pragma once

#include "frame/stages/IStagesService.h"

namespace Scripts::Tools {

// Writes the game's own events to the trace (stage flow and, as subsystems add them, play events).
class TraceRecorder final {
public:
    void Construct(Stages::IStagesService& stagesService);
};

}  // namespace Scripts::Tools
