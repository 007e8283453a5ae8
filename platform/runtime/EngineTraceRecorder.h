#pragma once

#include <string_view>

#include "platform/core/Event.h"

namespace Engine {

class IApplication;
class IHaptics;
class IPrefsStore;
class World;

// Writes the engine's trace lines: every log line, the SDK's analytics events and advert requests,
// the world's scene loads and time-scale changes, the device services (settings writes, haptic
// patterns, opened pages, quit), and the snapshot and exit lines. The game's own lines are written
// by the game's recorder; between them the two files hold every line of the trace.
class EngineTraceRecorder final {
public:
    // Starts writing log lines and SDK lines; stops when it goes out of scope.
    EngineTraceRecorder();
    ~EngineTraceRecorder();
    EngineTraceRecorder(const EngineTraceRecorder&) = delete;
    EngineTraceRecorder& operator=(const EngineTraceRecorder&) = delete;

    // Writes a "pref" line for every write to the store.
    static void WatchPrefs(Connections& into, IPrefsStore& prefs);
    // The device services of a run, listened to until the connections end.
    static void WatchDevices(Connections& into, IPrefsStore& prefs, IHaptics& haptics,
                             IApplication& application);
    // The world of a run, listened to until the connections end.
    static void WatchWorld(Connections& into, World& world);

    // labels and objects are JSON arrays.
    static void WriteSnapshot(std::string_view name, std::string_view labels, std::string_view objects);
    // prefs is a JSON object, labels a JSON array.
    static void WriteExit(std::string_view prefs, std::string_view labels);

private:
    int _logSink;
    Connections _sdk;
};

}  // namespace Engine
