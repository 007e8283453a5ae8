/*
 * Turns engine signals into trace lines through small callbacks that capture nothing and write
 * straight to the shared trace. The log sink and SDK subscriptions belong to the recorder object
 * and end with it. The static Watch functions instead store theirs in the caller's Connections, so
 * those can outlive or end before any recorder.
 */
#include "platform/runtime/EngineTraceRecorder.h"

#include <string>

#include "platform/app/IApplication.h"
#include "platform/core/Log.h"
#include "platform/haptics/IHaptics.h"
#include "platform/prefs/IPrefsStore.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/trace/Trace.h"

namespace Engine {

EngineTraceRecorder::EngineTraceRecorder()
    : _logSink(Log::AddSink([](LogLevel level, const std::string& text) {
          TraceLine("log").Str("level", Log::LevelName(level)).Str("text", text);
      })) {
    _sdk.Add(Quor::LocalSdk::EventLogged(), [](const std::string& name, const Quor::AnalyticsParams& params) {
        TraceLine("analytics").Str("name", name).Raw("params", params.ToJson());
    });
    _sdk.Add(Quor::LocalSdk::AdvertRequested(), [](Quor::AdvertKind kind, const std::string& location) {
        // There is no default case, so a kind not listed here writes no line; a banner's location
        // is dropped.
        switch (kind) {
            case Quor::AdvertKind::Interstitial:
                TraceLine("interstitial").Str("location", location);
                break;
            case Quor::AdvertKind::Rewarded:
                TraceLine("rewarded").Str("location", location);
                break;
            case Quor::AdvertKind::Banner:
                TraceLine("banner");
                break;
        }
    });
}

EngineTraceRecorder::~EngineTraceRecorder() {
    // The sink is held as a plain id, so it has to be removed by hand, unlike the subscriptions in
    // _sdk.
    Log::RemoveSink(_logSink);
}

void EngineTraceRecorder::WatchPrefs(Connections& into, IPrefsStore& prefs) {
    into.Add(prefs.OnWritten(), [](const PrefEntry& e) {
        // A named line, because the entry's type decides which call adds the value.
        TraceLine line("pref");
        line.Str("key", e.key);
        if (e.type == PrefType::Int)
            line.Int("value", e.intValue);
        else
            line.Str("value", e.text);
    });
}

void EngineTraceRecorder::WatchDevices(Connections& into, IPrefsStore& prefs, IHaptics& haptics,
                                       IApplication& application) {
    // Kept separate because GameRun::PlayOnCopy calls it alone for the replacement store; entries
    // copied in before that call give no "pref" lines.
    WatchPrefs(into, prefs);
    into.Add(haptics.OnPlayed(),
             [](HapticPattern p) { TraceLine("haptic").Str("pattern", HapticPatternName(p)); });
    into.Add(application.OnOpenUrl(), [](const std::string& url) { TraceLine("openUrl").Str("url", url); });
    into.Add(application.OnQuit(), [] { TraceLine("quit"); });
}

void EngineTraceRecorder::WatchWorld(Connections& into, World& world) {
    into.Add(world.sceneLoaded,
             [](Scene& s, LoadSceneMode) { TraceLine("sceneLoaded").Str("name", s.name()); });
    into.Add(world.sceneUnloaded, [](Scene& s) { TraceLine("sceneUnloaded").Str("name", s.name()); });
    into.Add(world.timeScaleChanged, [](float v) { TraceLine("timeScale").Num("value", v); });
}

void EngineTraceRecorder::WriteSnapshot(std::string_view name, std::string_view labels,
                                        std::string_view objects) {
    // Raw takes JSON the caller has already built and escaped.
    TraceLine("snapshot").Str("name", name).Raw("labels", labels).Raw("objects", objects);
}

void EngineTraceRecorder::WriteExit(std::string_view prefs, std::string_view labels) {
    // GameRun::Finish calls this before clearing the world, since the labels are collected from
    // it.
    TraceLine("exit").Raw("prefs", prefs).Raw("labels", labels);
}

}  // namespace Engine
