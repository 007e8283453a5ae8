// The run of the game, in this order:
//   hooks        what the game and the UI give the runner (data check, QA bot, game trace, UI hooks)
//   exit line    the settings and the labels the trace's last line lists
//   helpers      stop signals, the data check, the settings copies, the real-time pacer, files named
//                twice
//   GameRun      one run's state and its steps: options, trace, data, devices, backend, world, frames
//   Run          the steps in order

#include "platform/runtime/GameRunner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include "platform/app/DesktopApplication.h"
#include "platform/app/HeadlessApplication.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/haptics/DesktopHaptics.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsPath.h"
#include "platform/runtime/FrameLoop.h"
#ifdef __EMSCRIPTEN__
#include "platform/render/RenderSettings.h"
#include "platform/web/MemoryWebStorage.h"
#include "platform/web/StoragePrefsStore.h"
#include "platform/web/browser/BrowserApplication.h"
#include "platform/web/browser/BrowserHaptics.h"
#include "platform/web/browser/BrowserPage.h"
#include "platform/web/browser/BrowserStorage.h"
#include "platform/web/browser/WebBackend.h"
#else
#include "platform/prefs/SqlitePrefsStore.h"
#endif
#include "platform/core/Handle.h"
#include "platform/render/Font.h"
#include "platform/runtime/DataFileCheck.h"
#include "platform/runtime/DataReloader.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/EngineTraceRecorder.h"
#include "platform/runtime/HeadlessBackend.h"
#include "platform/runtime/UiBridge.h"
#include "platform/runtime/WindowBackend.h"
#include "platform/scene/World.h"
#include "platform/trace/Trace.h"
#include "platform/tween/TweenSettings.h"
#include "platform/tween/Tweens.h"

namespace Engine {
namespace {

// The shipped data: beside an installed game (PREFIX/bin/tiletube reads PREFIX/share/tiletube/data),
// else the source tree it was built from.
std::string DefaultDataDir() {
#ifndef __EMSCRIPTEN__
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed =
            exe.parent_path().parent_path() / "share" / "tiletube" / "data";
        if (std::filesystem::is_regular_file(installed / "build.json", ec))
            return installed.string();
    }
#endif
    return TILETUBE_DATA_DIR;
}

GameRunner::UiHooks& Hooks() {
    static GameRunner::UiHooks hooks;
    return hooks;
}

GameRunner::AutoplayFactory& Autoplay() {
    static GameRunner::AutoplayFactory factory;
    return factory;
}

GameRunner::GameTraceAttach& GameTrace() {
    static GameRunner::GameTraceAttach attach;
    return attach;
}

GameRunner::DataCheck& GameDataCheck() {
    static GameRunner::DataCheck check;
    return check;
}

std::string PrefsJson(const IPrefsStore& store) {
    std::string out = "{";
    bool first = true;
    for (const PrefEntry& e : store.ListAll()) {
        if (!first)
            out += ",";
        first = false;
        Trace::AppendJsonString(out, e.key);
        out += ":";
        if (e.type == PrefType::Int)
            out += std::to_string(e.intValue);
        else
            Trace::AppendJsonString(out, e.text);
    }
    return out + "}";
}

std::string LabelsJson(World& world) {
    GameRunner::LabelList labels;
    if (Hooks().collectLabels)
        Hooks().collectLabels(world, labels);
    std::string out = "[";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i)
            out += ",";
        out += "{\"path\":";
        Trace::AppendJsonString(out, labels[i].first);
        out += ",\"text\":";
        Trace::AppendJsonString(out, labels[i].second);
        out += "}";
    }
    return out + "]";
}

// Set by SIGTERM or SIGINT; the frame loop reads it and ends like a closed window, so the trace
// still gets its last line and the process exits 0.
volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    gStopSignal = signal;
}

// Catches the stop signals for the length of one run and puts the old handlers back afterwards.
class StopSignals final {
public:
    StopSignals() {
        gStopSignal = 0;
        _term = std::signal(SIGTERM, OnStopSignal);
        _interrupt = std::signal(SIGINT, OnStopSignal);
    }
    ~StopSignals() {
        std::signal(SIGTERM, _term == SIG_ERR ? SIG_DFL : _term);
        std::signal(SIGINT, _interrupt == SIG_ERR ? SIG_DFL : _interrupt);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    bool Raised() const { return gStopSignal != 0; }

private:
    void (*_term)(int) = SIG_DFL;
    void (*_interrupt)(int) = SIG_DFL;
};

// Frames between attempts to store settings that an earlier write could not (about 5 s at 60 Hz).
constexpr int kPrefsRetryFrames = 300;

int Fail(int status, const std::string& message) {
    Log::Error("tiletube: " + message);
    return status;
}

// Everything the game checks in a data folder before it plays it: the files, the trees of scenes
// and templates, the build list, the pictures, sounds and font, and the game's own composition.
// The start, --check-data and every reload under --watch run this one check.
void CheckDataFolder(AssetDatabase& db, DataErrors& errors, bool decodePictures) {
    // The game checks what the data check checks: a broken scene or template never runs half built.
    db.CheckTrees(errors);
    db.CheckBuildList(errors);
    CheckDataFiles(db, errors, decodePictures);
    // The game's composition: a core scene that would not compose is refused here, not mid-start.
    if (GameDataCheck())
        GameDataCheck()(db, errors);
}

// An in-memory store holding what entries hold.
std::unique_ptr<IPrefsStore> MemoryStoreWith(const std::vector<PrefEntry>& entries) {
#ifdef __EMSCRIPTEN__
    auto copy = std::make_unique<StoragePrefsStore>(std::make_unique<MemoryWebStorage>());
#else
    auto copy = std::make_unique<SqlitePrefsStore>(":memory:");
#endif
    for (const PrefEntry& e : entries) {
        if (e.type == PrefType::Int)
            copy->SetInt(e.key, e.intValue);
        else
            copy->SetString(e.key, e.text);
    }
    return copy;
}

// The settings a --stage run plays on when --prefs names no file: a copy of the player's own, in
// memory, so that the jump and whatever is played after it leave the player's progress as it was.
std::unique_ptr<IPrefsStore> CopyOfPlayerPrefs() {
    std::vector<PrefEntry> entries;
#ifdef __EMSCRIPTEN__
    entries = StoragePrefsStore(std::make_unique<BrowserStorage>(), "tiletube.prefs.").ListAll();
#else
    const std::filesystem::path path = DefaultPrefsPath();
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        try {
            entries = SqlitePrefsStore(path).ListAll();
        } catch (const std::exception& e) {
            Log::Warning(std::string("--stage: the player's settings could not be read, so the run starts "
                                     "from none: ") +
                         e.what());
        }
    }
#endif
    return MemoryStoreWith(entries);
}

std::function<bool()>& PlayOnCopyHook() {
    static std::function<bool()> hook;
    return hook;
}

// Keeps a headless run under --watch to at most 60 frames a second of real time, so that a file saved
// while it runs lands on a frame of it, as it would in the window. A slow frame is not made up for
// by hurrying the next ones.
class RealTimePacer final {
public:
    void Wait() {
        const auto now = std::chrono::steady_clock::now();
        if (_last && *_last + kFrame > now)
            std::this_thread::sleep_for(*_last + kFrame - now);
        _last = std::chrono::steady_clock::now();
    }

private:
    static constexpr std::chrono::microseconds kFrame{16667};
    std::optional<std::chrono::steady_clock::time_point> _last;
};

#ifndef __EMSCRIPTEN__
// Where a path leads once every link is followed, even a link to a file not made yet.
std::filesystem::path Resolved(const std::string& path) {
    std::error_code error;
    std::filesystem::path at = std::filesystem::absolute(path, error);
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(at, error));
         ++hops) {
        const std::filesystem::path target = std::filesystem::read_symlink(at, error);
        if (error)
            break;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(at, error);
    return error ? at.lexically_normal() : canonical;
}

// Whether two paths name one file: the same path once links are followed, or one file by two hard
// links.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error) && !error)
        return true;
    return Resolved(a) == Resolved(b);
}

// Two options naming one file would write over each other (the trace over the settings, say), so
// the run is refused before anything is opened.
std::string SharedFileError(const EngineOptions& options) {
    struct Named {
        const char* option;
        const std::string& path;
    };
    const Named files[] = {
        {"--trace", options.tracePath}, {"--prefs", options.prefsPath}, {"--input", options.inputPath}};
    for (std::size_t i = 0; i < std::size(files); ++i)
        for (std::size_t j = i + 1; j < std::size(files); ++j) {
            const std::string& a = files[i].path;
            const std::string& b = files[j].path;
            if (a.empty() || b.empty() || a == ":memory:" || b == ":memory:")
                continue;
            if (SameFile(a, b))
                return std::string(files[i].option) + " and " + files[j].option + " name one file (" + a +
                       "); give each its own";
        }
    return {};
}
#endif

}  // namespace

void GameRunner::SetUiHooks(UiHooks hooks) {
    Hooks() = std::move(hooks);
}

void GameRunner::SetAutoplay(AutoplayFactory factory) {
    Autoplay() = std::move(factory);
}

void GameRunner::SetGameTrace(GameTraceAttach attach) {
    GameTrace() = std::move(attach);
}

bool GameRunner::PlayOnCopyOfSettings() {
    return PlayOnCopyHook() && PlayOnCopyHook()();
}

void GameRunner::SetDataCheck(DataCheck check) {
    GameDataCheck() = std::move(check);
}

namespace {

// One run of the game, from the options to the last frame, in named steps. Everything a step opens
// is a member, declared in the order the steps open it and so closed in reverse; the run itself is a
// local of GameRunner::Run, since in a browser the frame loop never returns and the run's state must
// stay where it is while the page's animation frames play it. A step gives an exit status when the
// run ends there, nothing when it goes on.
class GameRun final {
public:
    explicit GameRun(const EngineOptions& options)
        : _options(options), _dataDir(options.dataDir.empty() ? DefaultDataDir() : options.dataDir) {}
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    std::optional<int> CheckOptions();
    std::optional<int> OpenTrace();
    std::optional<int> CheckData();
    std::optional<int> OpenDevices();
    std::optional<int> OpenBackend();
    int RunFrames();

private:
    // The settings store the options ask for: a file, the page's storage, a copy, or memory.
    std::unique_ptr<IPrefsStore> OpenPrefs() const;
    // The inspector's stage jump: from then on the run plays on a copy of its settings.
    bool PlayOnCopy();
    // The world and what feeds it, before the first frame.
    std::optional<int> OpenWorld();
    // The bot's fresh start: the game torn down, the settings emptied, and the boot scene loaded again.
    void Restart(const std::vector<std::pair<std::string, int>>& prefInts);
    // One frame; false once the run ends.
    bool Step();
    void Finish();

    struct ConsoleRoute {
        explicit ConsoleRoute(int routed) : sink(routed) {}
        ConsoleRoute(const ConsoleRoute&) = delete;
        ConsoleRoute& operator=(const ConsoleRoute&) = delete;
        int sink;
        ~ConsoleRoute() {
            Log::RemoveSink(sink);
            Log::SetEcho(true);
        }
    };
    struct Cleanup {
        ~Cleanup() {
            Device::Set(nullptr, nullptr, nullptr);
            PlayerPrefs::SetStore(nullptr);
            Trace::Close();
        }
    };
    struct HookReset {
        ~HookReset() { PlayOnCopyHook() = nullptr; }
    };

    const EngineOptions& _options;
    const std::string _dataDir;
    std::optional<ConsoleRoute> _consoleRoute;
    std::optional<EngineTraceRecorder> _engineTrace;
    Connections _gameTrace;
    std::optional<Cleanup> _cleanup;
    std::optional<AssetDatabase> _db;
    DataErrors _errors;
    ScriptedInput _script;
    std::unique_ptr<IPrefsStore> _prefs;
    std::unique_ptr<IApplication> _application;
    std::unique_ptr<IHaptics> _haptics;
    std::unique_ptr<AudioDevice> _audio;
    std::unique_ptr<IFrameBackend> _backend;
    Connections _connections;  // what the run itself listens to, until it ends
    // The store the run opened, kept (open, unused) once the stage jump plays on a copy.
    std::unique_ptr<IPrefsStore> _storedPrefs;
    std::optional<HookReset> _hookReset;
    std::optional<World> _world;
    std::unique_ptr<DataReloader> _reloader;
    std::optional<RealTimePacer> _pacer;
    bool _started = false;
    GameRunner::AutoplayStep _autoplay;
    int _status = 0;
    std::optional<StopSignals> _stopSignals;
};

std::optional<int> GameRun::CheckOptions() {
    // The bot and a script would both move the one pointer, so a run takes one or the other.
    if (_options.autoplay && !_options.inputPath.empty())
        return Fail(2, "--autoplay and --input cannot be combined: the QA bot plays with the pointer itself");
    if (_options.autoplay && !Autoplay())
        return Fail(2, "--autoplay: this build has no QA bot");
#ifndef __EMSCRIPTEN__
    // (In the browser the settings live in the page's storage and the trace goes to the console.)
    if (const std::string shared = SharedFileError(_options); !shared.empty())
        return Fail(2, shared);
#endif
    return std::nullopt;
}

std::optional<int> GameRun::OpenTrace() {
#ifdef __EMSCRIPTEN__
    _consoleRoute.emplace(BrowserPage::RouteLogToConsole(!_options.tracePath.empty()));
#endif
    if (!_options.tracePath.empty() && !Trace::Open(_options.tracePath))
        return Fail(2, "cannot write the trace file " + _options.tracePath);
    Trace::SetPathEvery(_options.traceBallEvery);
    _engineTrace.emplace();
    for (const std::string& note : _options.startNotes)
        Log::Info(note);
    if (GameTrace())
        _gameTrace = GameTrace()();
    _cleanup.emplace();
    return std::nullopt;
}

std::optional<int> GameRun::CheckData() {
    Font::SetDataFolder(_dataDir);
    AssetDatabase& db = _db.emplace(_dataDir);
    db.LoadAll(_errors);
    // The full data check decodes every picture; a start checks their headers, since the renderer
    // decodes them anyway and a headless run never does.
    CheckDataFolder(db, _errors, _options.checkData);
    if (!_errors.empty()) {
        for (const auto& line : _errors.lines())
            Log::Error("data error: " + line);
        Log::Error("tiletube: " + std::to_string(_errors.size()) + " data error(s) in " + _dataDir);
#ifdef __EMSCRIPTEN__
        BrowserPage::ShowFailure(BrowserPage::Failure::Data, _errors.lines().front());
#endif
        return 2;
    }
    if (_options.checkData) {
        std::printf("data ok: %s\n", _dataDir.c_str());
        return 0;
    }
    if (db.buildList().empty())
        return Fail(2, "build.json lists no scenes");
    return std::nullopt;
}

std::unique_ptr<IPrefsStore> GameRun::OpenPrefs() const {
#ifdef __EMSCRIPTEN__
    // In the page's storage; prefs=NAME keeps a separate set (outside the player's prefix, so the
    // player's own settings never list its items), prefs=:memory: keeps nothing.
    if (_options.prefsPath == ":memory:")
        return std::make_unique<StoragePrefsStore>(std::make_unique<MemoryWebStorage>());
    if (_options.stage > 0 && _options.prefsPath.empty())
        return CopyOfPlayerPrefs();
    return std::make_unique<StoragePrefsStore>(
        std::make_unique<BrowserStorage>(),
        _options.prefsPath.empty() ? "tiletube.prefs." : "tiletube.sets." + _options.prefsPath + ".");
#else
    if (_options.stage > 0 && _options.prefsPath.empty())
        return CopyOfPlayerPrefs();
    return std::make_unique<SqlitePrefsStore>(
        _options.prefsPath.empty() ? DefaultPrefsPath() : std::filesystem::path(_options.prefsPath));
#endif
}

std::optional<int> GameRun::OpenDevices() {
    if (!_options.inputPath.empty()) {
        DataErrors inputErrors;
        if (!_script.Load(_options.inputPath, inputErrors)) {
            for (const auto& line : inputErrors.lines())
                Log::Error("input error: " + line);
            return 2;
        }
    }
    try {
        _prefs = OpenPrefs();
        if (_options.headless) {
            _application = std::make_unique<HeadlessApplication>(_options.language);
            _haptics = std::make_unique<HeadlessHaptics>(_options.hapticsSupported);
        } else {
#ifdef __EMSCRIPTEN__
            _application = std::make_unique<BrowserApplication>();
            _haptics = std::make_unique<BrowserHaptics>();
#else
            _application = std::make_unique<DesktopApplication>();
            _haptics = std::make_unique<DesktopHaptics>();
#endif
        }
    } catch (const std::invalid_argument& e) {
        return Fail(2, e.what());
    } catch (const std::exception& e) {
        return Fail(1, e.what());
    }

    EngineTraceRecorder::WatchDevices(_connections, *_prefs, *_haptics, *_application);
    PlayerPrefs::SetStore(_prefs.get());
    PlayOnCopyHook() = [this] { return PlayOnCopy(); };
    _hookReset.emplace();
    for (const auto& [key, value] : _options.prefInts)
        _prefs->SetInt(key, value);
    for (const auto& [key, value] : _options.prefStrings)
        _prefs->SetString(key, value);

    try {
        _audio = std::make_unique<AudioDevice>(
            _options.headless ? AudioDeviceMode::Headless : AudioDeviceMode::System,
            [](const std::string& w) { Log::Warning(w); });
    } catch (const std::exception& e) {
        Log::Warning(std::string("No sound device: ") + e.what());
    }
    Device::Set(_application.get(), _haptics.get(), _audio.get());
    return std::nullopt;
}

bool GameRun::PlayOnCopy() {
    if (_storedPrefs)
        return true;
    _storedPrefs = std::move(_prefs);
    _prefs = MemoryStoreWith(_storedPrefs->ListAll());
    EngineTraceRecorder::WatchPrefs(_connections, *_prefs);
    PlayerPrefs::SetStore(_prefs.get());
    Log::Info("Settings: the run plays on a copy in memory from now on; nothing more is stored");
    return true;
}

std::optional<int> GameRun::OpenBackend() {
    if (_options.headless && _options.screenshotPath.empty()) {
        _backend = std::make_unique<HeadlessBackend>();
        Screen::SetSize(_options.screenWidth > 0 ? _options.screenWidth : 1080,
                        _options.screenHeight > 0 ? _options.screenHeight : 1920);
        return std::nullopt;
    }
    // A headless screenshot still needs a GPU: it draws offscreen with fixed 60 Hz frames.
    std::string error;
#ifdef __EMSCRIPTEN__
    auto web = std::make_unique<WebBackend>();
    WebBackend::Settings page;
    page.dataDir = _db->dataDir();
    page.samples = _options.samples;
    page.worldScale = _options.worldScale;
    if (const std::vector<RenderSettings*> render = _db->All<RenderSettings>(); !render.empty())
        page.render = render.front();
    if (web->Open(page, error))
        _backend = std::move(web);
#else
    _backend = CreateWindowBackend(_options, *_db, error);
#endif
    if (!_backend)
        return Fail(1, "cannot open the game window: " + error);
    return std::nullopt;
}

std::optional<int> GameRun::OpenWorld() {
    InstallUiBridge();
    GameRunner::SetUiHooks(UiBridgeHooks());
    Random::Seed(_options.seed);
    Input::Reset();
    World& world = _world.emplace();
    world.SetSceneBuilder(&*_db);
    EngineTraceRecorder::WatchWorld(_connections, world);
    if (_options.watch)
        _reloader = std::make_unique<DataReloader>(
            *_db,
            [](AssetDatabase& candidate, DataErrors& found) { CheckDataFolder(candidate, found, true); },
            world);
    if (_options.watch && _options.headless)
        _pacer.emplace();
    _connections.Add(world.renderPhase, [this] { _backend->Render(*_world); });
    _script.SetTapResolver(Hooks().resolveTap);
    if (_options.autoplay) {
        try {
            _autoplay = Autoplay()(_options);
        } catch (const std::exception& e) {
            return Fail(2, e.what());
        }
    }
    return std::nullopt;
}

void GameRun::Restart(const std::vector<std::pair<std::string, int>>& prefInts) {
    _world->Clear();
    Time::SetTimeScale(1.0f);
    for (const PrefEntry& e : _prefs->ListAll())
        _prefs->DeleteKey(e.key);
    for (const auto& [key, value] : _options.prefInts)
        _prefs->SetInt(key, value);
    for (const auto& [key, value] : _options.prefStrings)
        _prefs->SetString(key, value);
    for (const auto& [key, value] : prefInts)
        _prefs->SetInt(key, value);
    Input::Reset();
    _started = false;
}

bool GameRun::Step() {
    World& world = *_world;
    try {
        if (!_started) {
            _started = true;
            world.LoadSceneAsync(0);
        }
        if (_stopSignals->Raised())
            return false;
        const int frame = world.time().frameCount;
        if (_options.frames >= 0 && frame >= _options.frames)
            return false;
        if (_options.seconds >= 0 && world.time().unscaledTime >= _options.seconds)
            return false;
        float dt = 0.0f;
        if (!_backend->BeginFrame(dt))
            return false;
        if (_backend->Suspended())
            return true;  // a minimised window: no frame is played
        if (_pacer)
            _pacer->Wait();
        // A changed data folder is taken between frames, before input and the frame's updates.
        if (_reloader)
            _reloader->Poll();
        if (_autoplay) {
            if (!_backend->HasPointer())
                Input::BeginFrame();
            GameRunner::AutoplayAction action = _autoplay(world);
            if (action.kind == GameRunner::AutoplayAction::Kind::End)
                return false;
            if (action.kind == GameRunner::AutoplayAction::Kind::Restart) {
                Restart(action.prefInts);
                return true;
            }
        } else if (!_options.inputPath.empty() || !_backend->HasPointer()) {
            _script.Apply(frame);
        }
        Trace::SetClock(frame, world.time().unscaledTime + (frame > 0 ? dt : 0.0));
        world.Step(dt);
        if (_audio)
            _audio->Advance(dt);
        if (_options.screenshotFrame == frame && !_options.screenshotPath.empty()) {
            if (!_backend->WriteScreenshot(_options.screenshotPath.c_str()))
                Log::Error("Could not write the screenshot " + _options.screenshotPath);
        }
        if (Hooks().writeSnapshot)
            for (const std::string& name : _script.snapshots())
                Hooks().writeSnapshot(world, name);
#ifdef __EMSCRIPTEN__
        // A page has no input file: a developer asks for snapshots from the console instead.
        if (Hooks().writeSnapshot && !_options.tracePath.empty())
            for (std::string name; BrowserPage::TakeSnapshotRequest(name);)
                Hooks().writeSnapshot(world, name);
#endif
        _backend->EndFrame();
        // Settings a refused write left in memory are tried again now and then, not every frame.
        if (frame % kPrefsRetryFrames == 0)
            _prefs->Flush();
        return !_application->IsQuitRequested();
    } catch (const std::exception& e) {
        Log::Error(std::string("Internal error: ") + e.what());
        _status = 1;
        return false;
    }
}

void GameRun::Finish() {
    _reloader.reset();
    _backend->Finish();
    // A last try for whatever a refused write left in memory, so the exit line says what is kept.
    _prefs->Flush();
    EngineTraceRecorder::WriteExit(PrefsJson(*_prefs), LabelsJson(*_world));
    _world->Clear();
    // A trace that was asked for and is incomplete is a failed run, not a normal end.
    if (Trace::failed() && _status == 0)
        _status = 1;
#ifdef __EMSCRIPTEN__
    // The page stays: it says why nothing moves any more. A player's leave goes back in the
    // browser's history instead, and the page is on its way out.
    if (_status != 0)
        BrowserPage::ShowFailure(BrowserPage::Failure::Stopped,
                                 "the game stopped (status " + std::to_string(_status) + ")");
    else if (!_application->IsQuitRequested())
        BrowserPage::ShowFailure(BrowserPage::Failure::Ended, "");
#endif
}

int GameRun::RunFrames() {
    if (const std::optional<int> failed = OpenWorld())
        return *failed;
    _stopSignals.emplace();
    RunFrameLoop([this] { return Step(); }, [this] { Finish(); });
    return _status;
}

}  // namespace

int GameRunner::Run(const EngineOptions& options) {
    GameRun run(options);
    // Options that cannot go together are refused before anything is opened.
    if (const std::optional<int> refused = run.CheckOptions())
        return *refused;
    // The trace and what writes to it: the engine's recorder, the game's, the log (the page's console
    // in a browser).
    if (const std::optional<int> failed = run.OpenTrace())
        return *failed;
    // Data first: a bad file stops the game before its first frame; --check-data ends here.
    if (const std::optional<int> ended = run.CheckData())
        return *ended;
    // The scripted input, the settings store, the application, haptics and the sound device.
    if (const std::optional<int> failed = run.OpenDevices())
        return *failed;
    // Where frames come from and go to: the window, the page's canvas, or nothing (headless).
    if (const std::optional<int> failed = run.OpenBackend())
        return *failed;
    // The world, the bot or the script, and frames until the run ends (never returns in a browser).
    return run.RunFrames();
}

}  // namespace Engine
