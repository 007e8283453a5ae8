#pragma once

#include "ball_run/announcements/IAnnouncementsService.h"
#include "ball_run/ball/IBallService.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"
#include "platform/core/Event.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/holder/IHolderService.h"
#include "puzzle/matching/IMatchingService.h"

namespace Scripts::Tools {

// Writes the game's own lines of the trace from the game's events: the stage flow and the play
// events (from the services), windows, audio and the remote flags (class-level events). The engine
// writes the rest (platform/runtime/EngineTraceRecorder); game code itself writes no trace line.
class TraceRecorder final {
public:
    // Subscribes to the class-level events; the lines stop when the connections go. Attached for
    // every run before the boot scene loads, so lines raised before the core scene are written too.
    static Engine::Connections WatchClassEvents();

    void Construct(Stages::IStagesService& stagesService, Collecting::ICollectingService& collectingService,
                   Holder::IHolderService& holderService, Matching::IMatchingService& matchingService,
                   Checking::ICheckingService& checkingService,
                   Announcements::IAnnouncementsService& announcementsService,
                   Ball::IBallService& ballService, Pause::IPauseService& pauseService,
                   GameLoop::IPlayerLoop& playerLoop);

private:
    // The ball's place on the tube: its z and its angle round the axis (0 up, growing towards +x, as
    // the platform slots count), for tools that draw the path a player took.
    void TraceBall();

    Ball::IBallService* _ballService = nullptr;
    int _framesSinceBall = 0;
    Engine::Connections _connections;
};

}  // namespace Scripts::Tools
