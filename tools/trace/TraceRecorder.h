#pragma once

#include "ball_run/announcements/IAnnouncementsService.h"
#include "frame/stages/IStagesService.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/holder/IHolderService.h"
#include "puzzle/matching/IMatchingService.h"

namespace Scripts::Tools {

// Writes the game's own events to the trace: the stage flow and the play events.
class TraceRecorder final {
public:
    void Construct(Stages::IStagesService& stagesService, Collecting::ICollectingService& collectingService,
                   Holder::IHolderService& holderService, Matching::IMatchingService& matchingService,
                   Checking::ICheckingService& checkingService,
                   Announcements::IAnnouncementsService& announcementsService);

private:
    Engine::Connections _connections;
};

}  // namespace Scripts::Tools
