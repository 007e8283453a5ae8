/*
 * Turns events into trace lines, one small handler for each kind of line. WatchClassEvents covers
 * the static events and hands its connections to the caller, while Construct covers the services
 * and keeps its connections in the recorder. The ball's path comes from TraceBall, which the
 * stage, kill and tick handlers share, with _framesSinceBall spacing the points out.
 */
#include "tools/trace/TraceRecorder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "feedback/audio/MusicService.h"
#include "feedback/audio/SfxService.h"
#include "frame/kest/KestRemoteConfigEvents.h"
#include "platform/trace/Trace.h"
#include "shared/ui/Window.h"

namespace Scripts::Tools {

using Engine::TraceLine;

// The handlers capture nothing, so they depend on no recorder and work before one exists. The
// caller must keep the returned connections.
Engine::Connections TraceRecorder::WatchClassEvents() {
    Engine::Connections connections;
    connections.Add(KEST::KestRemoteConfigEvents::RemoteConfigLoaded(),
                    [](bool fromRemote) { TraceLine("remoteConfigLoaded").Bool("value", fromRemote); });
    connections.Add(UI::Window::OpenStateChanged(), [](const UI::Window& window) {
        TraceLine("window").Str("path", window.gameObject().Path()).Bool("open", window.IsOpened());
    });
    connections.Add(Audio::MusicService::ClipSet(),
                    [](const std::string& clip) { TraceLine("music").Str("clip", clip); });
    // A "music" line carries either a clip or a paused field, so a reader of the trace has to look
    // at which one is there. The "mute" lines of music and effects differ by their source field
    // instead.
    connections.Add(Audio::MusicService::PausedChanged(),
                    [](bool paused) { TraceLine("music").Bool("paused", paused); });
    connections.Add(Audio::MusicService::MuteChanged(),
                    [](bool muted) { TraceLine("mute").Str("source", "music").Bool("muted", muted); });
    connections.Add(Audio::SfxService::Played(),
                    [](const std::string& clip) { TraceLine("sfx").Str("clip", clip); });
    connections.Add(Audio::SfxService::MuteChanged(),
                    [](bool muted) { TraceLine("mute").Str("source", "sfx").Bool("muted", muted); });
    return connections;
}

void TraceRecorder::Construct(
    Stages::IStagesService& stagesService, Collecting::ICollectingService& collectingService,
    Holder::IHolderService& holderService, Matching::IMatchingService& matchingService,
    Checking::ICheckingService& checkingService, Announcements::IAnnouncementsService& announcementsService,
    Ball::IBallService& ballService, Pause::IPauseService& pauseService, GameLoop::IPlayerLoop& playerLoop) {
    // The recorder keeps this pointer, and handlers below hold references to the holder and stages
    // services, so these services must live as long as the connections.
    _ballService = &ballService;
    _connections.Add(pauseService.OnReasonChanged(), [](Pause::PauseReason reason, bool held) {
        TraceLine("pause")
            .Str("reason", Pause::PauseReasonName(reason))
            .Str("state", held ? "held" : "released");
    });
    _connections.Add(stagesService.OnStageSpawned(),
                     [](int id, const Stages::StageConfig&) { TraceLine("stageSpawned").Int("id", id); });
    _connections.Add(stagesService.OnStageStarted(), [](int id) { TraceLine("stageStarted").Int("id", id); });
    _connections.Add(stagesService.OnStageFinished(), [](int id, bool success) {
        TraceLine("stageFinished").Int("id", id).Bool("success", success);
    });
    _connections.Add(stagesService.OnStageSkipped(), [](int id) { TraceLine("stageSkipped").Int("id", id); });

    // The holder is where the tile stands once every collection handler before this one has run.
    _connections.Add(collectingService.OnCollected(), [&holderService](Tile::TileView& tile) {
        // Stays -1 when no holder has the tile. Tiles are compared by address, because several
        // tiles can share an id.
        int index = -1;
        const auto& holders = holderService.Holders();
        for (std::size_t i = 0; i < holders.size(); ++i)
            if (holders[i]->Tile() == &tile)
                index = static_cast<int>(i);
        TraceLine("collected").Str("tile", tile.GetId()).Int("holder", index);
    });
    _connections.Add(matchingService.OnGroupCleared(),
                     [](const std::string& id, const std::vector<int>& holders) {
                         // Builds the array by hand: holders 2, 3 and 4 give "[2,3,4]", and an
                         // empty group gives "[]".
                         std::string list = "[";
                         for (std::size_t i = 0; i < holders.size(); ++i)
                             list += (i ? "," : "") + std::to_string(holders[i]);
                         list += "]";
                         TraceLine("cleared").Str("tile", id).Raw("holders", list);
                     });
    _connections.Add(checkingService.OnBallKilled(), [this] {
        // The point goes before the ballKilled line, so a reader already knows where the ball was
        // when it meets the kill.
        TraceBall();
        TraceLine("ballKilled");
    });
    // The path while a stage is played, when the run asks for it (--trace-ball): its first point as
    // play starts, then one every few frames, and the last as the stage ends.
    if (Engine::Trace::pathEvery() > 0) {
        _connections.Add(stagesService.OnStageStarted(), [this](int) {
            // Drops frames left over from the stage before, so the first gap is as long as the
            // others.
            _framesSinceBall = 0;
            TraceBall();
        });
        _connections.Add(stagesService.OnStageFinished(), [this](int, bool) { TraceBall(); });
        _connections.Add(playerLoop.OnLateTick(), [this, &stagesService] {
            if (!stagesService.IsPlaying())
                return;
            // Counts up before comparing: with pathEvery at 3 the counter reads 1, 2, 3 and the
            // third playing frame writes a point. Frames outside play are not counted.
            if (++_framesSinceBall < Engine::Trace::pathEvery())
                return;
            _framesSinceBall = 0;
            TraceBall();
        });
    }
    _connections.Add(announcementsService.OnAnnouncement(), [](const std::string& text, const Engine::Color&,
                                                               const Engine::Vector2& position) {
        TraceLine("announcement").Str("text", text).Num("x", position.x).Num("y", position.y);
    });
}

void TraceRecorder::TraceBall() {
    // The kill handler is subscribed even when no path was asked for, so the setting is tested
    // here again. A ball without a cached transform writes no point.
    if (Engine::Trace::pathEvery() <= 0 || !_ballService || !_ballService->Ball().transformCached)
        return;
    const Engine::Vector3 p = _ballService->Ball().transformCached->position();
    // With x as the first argument, 0 lies at +y and 90 at +x. A ball at x = -1, y = 0 gives -90,
    // which becomes 270, so the trace holds angles from 0 up to 360.
    double angle = std::atan2(p.x, p.y) * 180.0 / std::numbers::pi;
    if (angle < 0)
        angle += 360.0;
    TraceLine("ball").Num("z", p.z).Num("angle", angle);
}

}  // namespace Scripts::Tools
