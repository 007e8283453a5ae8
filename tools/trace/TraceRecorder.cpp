#include "tools/trace/TraceRecorder.h"

#include "platform/trace/Trace.h"

namespace Scripts::Tools {

using Engine::TraceLine;

void TraceRecorder::Construct(Stages::IStagesService& stagesService) {
    stagesService.OnStageSpawned().Add(
        [](int id, const Stages::StageConfig&) { TraceLine("stageSpawned").Int("id", id); });
    stagesService.OnStageStarted().Add([](int id) { TraceLine("stageStarted").Int("id", id); });
    stagesService.OnStageFinished().Add(
        [](int id, bool success) { TraceLine("stageFinished").Int("id", id).Bool("success", success); });
    stagesService.OnStageSkipped().Add([](int id) { TraceLine("stageSkipped").Int("id", id); });
}

}  // namespace Scripts::Tools
