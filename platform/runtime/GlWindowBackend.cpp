#include "platform/runtime/GlWindowBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/app/Interruptions.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/graphics/SceneRenderer.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/LoadingScreen.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/HeadlessBackend.h"
#include "platform/runtime/WindowBackend.h"

namespace Engine {
namespace {

// Close to the process start: set while the program's statics are initialised, before main.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

// "N ms after start", for the start-up lines of the log.
std::string SinceStart() {
    const auto elapsed = std::chrono::steady_clock::now() - kProcessStart;
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) +
           " ms after start";
}

}  // namespace

bool GlWindowBackend::Open(const Settings& settings, std::string& error) {
    _settings = settings;
    WindowSettings window;
    window.visible = !settings.offscreen;
    if (!settings.offscreen) {
        window.width = settings.width;
        window.height = settings.height;
        // Every control keeps at least 44 pixels: the smallest (the language arrows) is 120
        // reference pixels of the 1080x1920 layout, so the window is at least 0.37 of it.
        window.minWidth = 400;
        window.minHeight = 710;
        window.iconPaths = {settings.dataDir + "/platform/icons/icon-192.png",
                            settings.dataDir + "/platform/icons/icon-512.png"};
        if (settings.remember)
            Recall(window);
#ifdef __EMSCRIPTEN__
        // The browser multisamples the canvas itself.
        window.samples = settings.samples >= 0 ? settings.samples : kSamples;
#else
        // The window's own framebuffer is plain; multisampling, where it is wanted, draws into a
        // target of the window's size that is resolved into it (see Render), so the choice can
        // wait until the driver is known.
        window.samples = 0;
#endif
    } else {
        window.width = 64;
        window.height = 64;
        // The offscreen image is multisampled itself; the hidden window needs none.
        window.samples = 0;
        window.vsync = false;
        window.targetFrameRate = 0;
    }
    if (!_window.Open(window)) {
        error = "no display or no OpenGL 3.3 (set DISPLAY, or run under xvfb-run)";
        return false;
    }
    if (!_renderer.Initialize()) {
        error = "the renderer could not start on " + _renderer.DriverDescription();
        return false;
    }
    _renderer.SetDataDirectory(settings.dataDir);
    const int offscreenSamples = settings.samples >= 0 ? settings.samples : kSamples;
    if (settings.offscreen && !_target.Create(settings.width, settings.height, offscreenSamples)) {
        error = "the driver refused an offscreen image of that size";
        return false;
    }
    if (settings.offscreen) {
        // Screenshots show every pixel unless a scale is asked for.
        _renderer.SetWorldScale(settings.worldScale >= 0.0f ? settings.worldScale : 1.0f, _target.Samples());
        return true;
    }
#ifndef __EMSCRIPTEN__
    // A driver that rasterises on the CPU spends about as long again on 4 samples as on the rest
    // of the frame: it draws one unless the settings name a count.
    const int wanted = settings.samples >= 0 ? settings.samples : _window.SoftwareRasteriser() ? 1 : kSamples;
    _multisampled = wanted > 1 && _window.FramebufferWidth() > 0 && _window.FramebufferHeight() > 0 &&
                    _target.Create(_window.FramebufferWidth(), _window.FramebufferHeight(), wanted) &&
                    _target.Samples() > 1;
    if (!_multisampled)
        _target.Destroy();
    RenderTarget::BindDefault();
#endif
    const int samples = Samples();
    std::string line = "Window: " + std::to_string(samples) + (samples == 1 ? " sample" : " samples") +
                       " per pixel on " + _window.RendererName();
    if (_window.SoftwareRasteriser() && settings.samples < 0)
        line += ", a software rasteriser (--samples 4 asks for multisampling)";
    Log::Info(line);
    const float scale = settings.worldScale >= 0.0f ? settings.worldScale
                        : settings.render ? settings.render->WorldScaleFor(1.0f, _window.SoftwareRasteriser())
                                          : 1.0f;
    _renderer.SetWorldScale(scale, samples);
    if (_renderer.WorldScale() < 1.0f) {
        char text[128];
        std::snprintf(text, sizeof text, "Window: the world drawn at %.2f of the screen's width and height%s",
                      static_cast<double>(_renderer.WorldScale()),
                      settings.worldScale >= 0.0f ? " (--world-scale)" : "");
        Log::Info(text);
    }
    return true;
}

bool GlWindowBackend::BeginFrame(float& unscaledDeltaTime) {
    if (_settings.offscreen) {
        unscaledDeltaTime = HeadlessBackend::kFrameSeconds;
        Screen::SetSize(_settings.width, _settings.height);
        return true;
    }
    const int fps = Time::targetFrameRate();
    _window.SetTargetFrameRate(fps > 0 ? fps : 60);
    _window.PollInput(_input);
    if (_window.QuitRequested())
        return false;
    // A minimised window, or one with no pixels, has nothing to show: the game holds still, and the
    // first frame after it comes back counts from then, so no game time passes meanwhile.
    _suspended = _window.Iconified() || _window.FramebufferWidth() <= 0 || _window.FramebufferHeight() <= 0;
    // The game pauses while nobody can see it, and asks the player to go on when it is back.
    Interruptions::Set(Interruption::Minimised, _suspended);
    if (_suspended) {
        _window.WaitEvents(kSuspendedWaitSeconds);
        _first = true;
        unscaledDeltaTime = 0.0f;
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!_first)
        _intervals.Add(std::chrono::duration<double, std::milli>(now - _last).count());
    _frameStart = now;
    unscaledDeltaTime = _first ? 0.0f : std::chrono::duration<float>(now - _last).count();
    if (unscaledDeltaTime > kStallLogSeconds) {
        char text[96];
        std::snprintf(text, sizeof text, "Window: a frame took %.2f s; the game moves on by %.2f s",
                      static_cast<double>(unscaledDeltaTime), static_cast<double>(kMaxFrameSeconds));
        Log::Info(text);
    }
    if (unscaledDeltaTime > kMaxFrameSeconds)
        unscaledDeltaTime = kMaxFrameSeconds;
    _first = false;
    _last = now;

    // A minimised window has no pixels: the screen keeps its last size rather than lay out at zero.
    if (_window.FramebufferWidth() > 0 && _window.FramebufferHeight() > 0)
        Screen::SetSize(_window.FramebufferWidth(), _window.FramebufferHeight());
    Input::BeginFrame();
    Input::SetPointer(_input.pointerHeld || _input.pointerDown, _input.pointerPosition.x,
                      _input.pointerPosition.y);
    for (int key : _input.keysDown)
        Input::PressKey(key);
    Input::SetHeldKeys(_input.keysHeld);
    if (!_deviceSet) {
        _deviceSet = true;
        Input::SetLastDevice(InputDevice::Mouse);
    }
    if (_input.deviceUsed)
        Input::SetLastDevice(*_input.deviceUsed);
    if (!_input.typedText.empty())
        Input::AddText(_input.typedText);
    return true;
}

void GlWindowBackend::Render(World& world) {
    SceneRenderer::Build(world, _frame);
    if (_settings.offscreen) {
        _target.Bind();
        _drawWidth = _target.Width();
        _drawHeight = _target.Height();
    } else {
        RenderTarget::BindDefault();
        _drawWidth = _window.FramebufferWidth();
        _drawHeight = _window.FramebufferHeight();
        if (_drawWidth <= 0 || _drawHeight <= 0)
            return;
        if (_multisampled) {
            // The target follows the window's size (made again only when it changes).
            if ((_target.Width() != _drawWidth || _target.Height() != _drawHeight) &&
                !_target.Create(_drawWidth, _drawHeight, _target.Samples())) {
                _multisampled = false;
                _target.Destroy();
                Log::Warning(
                    "Window: the driver refused a multisampled image of the window's size; "
                    "drawing one sample per pixel");
            }
            if (_multisampled)
                _target.Bind();
        }
    }
    _renderer.Render(_frame, _drawWidth, _drawHeight);
}

void GlWindowBackend::PrepareAssets(const AssetDatabase& assets) {
    // A first start on a software rasteriser spends seconds here while the driver builds its code,
    // and a later one a tenth of that: a window shows a loading screen from the start (rather than
    // whatever its new framebuffer holds), brought up to date a few times a second. A page shows
    // nothing until the browser gets control back, so the web build has none.
    std::function<void(float)> progress;
#ifndef __EMSCRIPTEN__
    std::chrono::steady_clock::time_point shown{};
    auto show = [&](float done) {
        shown = std::chrono::steady_clock::now();
        RenderTarget::BindDefault();
        LoadingScreen::Draw(_window.FramebufferWidth(), _window.FramebufferHeight(), done);
        _window.EndFrame();
    };
    if (!_settings.offscreen) {
        show(0.0f);
        Log::Info("Loading screen shown " + SinceStart());
        progress = [&](float done) {
            if (std::chrono::steady_clock::now() - shown < kLoadingScreenStep)
                return;
            show(done);
            if (_multisampled)
                _target.Bind();
        };
    }
#endif
    std::vector<const Material*> materials;
    for (const Material* material : assets.All<Material>()) {
        _renderer.Prepare(*material);
        materials.push_back(material);
    }
    // The pictures the data names, each once: a PNG in the data folder that no field names (a
    // designer's chart, the window icons) is never drawn, and would only hold driver memory.
    std::vector<std::string> pictures;
    for (const AssetDatabase::FileUse& use : assets.fileUses()) {
        const std::string_view path = use.path;
        if (path.size() > 4 && path.substr(path.size() - 4) == ".png" &&
            std::find(pictures.begin(), pictures.end(), use.path) == pictures.end())
            pictures.push_back(use.path);
    }
    _renderer.PreloadTextures(pictures);
    // Each material and sprite drawn once where the game will draw, so the driver's code for
    // every shader and state is built before the first frame.
    if (_settings.offscreen) {
        _target.Bind();
        _renderer.WarmUp(materials, _target.Width(), _target.Height());
    } else {
        if (_multisampled)
            _target.Bind();
        else
            RenderTarget::BindDefault();
        _renderer.WarmUp(materials, _window.FramebufferWidth(), _window.FramebufferHeight(), progress);
    }
    RenderTarget::BindDefault();
}

void GlWindowBackend::EndFrame() {
    if (_settings.offscreen) {
        RenderTarget::BindDefault();
        // Nothing swaps offscreen: without a flush the driver queues every frame's commands.
        glFlush();
        return;
    }
    if (_multisampled && _drawWidth > 0 && _drawHeight > 0)
        _target.ResolveIntoDefault();
    const auto drawn = std::chrono::steady_clock::now();
    _work.Add(std::chrono::duration<double, std::milli>(drawn - _frameStart).count());
    _window.EndFrame();
    if (!_firstFrameLogged) {
        _firstFrameLogged = true;
        Log::Info("First frame shown " + SinceStart());
    }
}

namespace {
// Where a player's window is kept between runs.
constexpr const char* kWindowWidth = "WindowWidth";
constexpr const char* kWindowHeight = "WindowHeight";
constexpr const char* kWindowX = "WindowX";
constexpr const char* kWindowY = "WindowY";
constexpr const char* kWindowFullscreen = "WindowFullscreen";
// Sizes beyond this are not a window anyone had: a damaged setting.
constexpr int kMaxWindowSide = 16384;
}  // namespace

void GlWindowBackend::Recall(WindowSettings& window) {
    if (PlayerPrefs::HasKey(kWindowWidth) && PlayerPrefs::HasKey(kWindowHeight)) {
        const int w = PlayerPrefs::GetInt(kWindowWidth);
        const int h = PlayerPrefs::GetInt(kWindowHeight);
        if (w >= window.minWidth && h >= window.minHeight && w <= kMaxWindowSide && h <= kMaxWindowSide) {
            window.width = w;
            window.height = h;
        }
    }
    if (PlayerPrefs::HasKey(kWindowX) && PlayerPrefs::HasKey(kWindowY)) {
        const int x = PlayerPrefs::GetInt(kWindowX);
        const int y = PlayerPrefs::GetInt(kWindowY);
        if (std::abs(x) <= kMaxWindowSide && std::abs(y) <= kMaxWindowSide) {
            window.x = x;
            window.y = y;
        }
    }
    window.fullscreen = PlayerPrefs::GetInt(kWindowFullscreen, 0) == 1;
}

void GlWindowBackend::Remember() {
    const GameWindow::Placement p = _window.WindowedPlacement();
    if (p.width <= 0 || p.height <= 0)
        return;  // minimised: keep what was there
    PlayerPrefs::SetInt(kWindowWidth, p.width);
    PlayerPrefs::SetInt(kWindowHeight, p.height);
    PlayerPrefs::SetInt(kWindowX, p.x);
    PlayerPrefs::SetInt(kWindowY, p.y);
    PlayerPrefs::SetInt(kWindowFullscreen, _window.IsFullscreen() ? 1 : 0);
}

void GlWindowBackend::Finish() {
    if (_settings.remember && _window.IsOpen())
        Remember();
    if (_settings.offscreen || _work.Count() == 0)
        return;
    Log::Info("Frame times, start to start: " + _intervals.Summary());
    Log::Info("Frame times, game and drawing: " + _work.Summary());
}

bool GlWindowBackend::WriteScreenshot(const char* path) {
    if (_drawWidth <= 0 || _drawHeight <= 0)
        return false;
    if (_settings.offscreen || _multisampled)
        _target.Resolve();
    const bool ok = _renderer.SaveScreenshot(path, _drawWidth, _drawHeight);
    if (ok) {
        // What the pictured frame cost, so a screenshot run also tells how it was drawn.
        const RenderStats& stats = _renderer.Stats();
        Log::Info("Screenshot " + std::string(path) + ": " + std::to_string(stats.worldDrawCalls) +
                  " world draw calls, " + std::to_string(stats.uiDrawCalls) + " UI draw calls");
    }
    return ok;
}

std::unique_ptr<IFrameBackend> CreateWindowBackend(const EngineOptions& options, AssetDatabase& assets,
                                                   std::string& error) {
    auto backend = std::make_unique<GlWindowBackend>();
    GlWindowBackend::Settings settings;
    settings.offscreen = options.headless;
    if (options.headless) {
        settings.width = options.screenWidth > 0 ? options.screenWidth : 1080;
        settings.height = options.screenHeight > 0 ? options.screenHeight : 1920;
    } else if (options.screenWidth > 0) {
        settings.width = options.screenWidth;
        settings.height = options.screenHeight;
    } else {
        settings.remember = true;
    }
    settings.dataDir = assets.dataDir();
    settings.samples = options.samples;
    settings.worldScale = options.worldScale;
    if (const std::vector<RenderSettings*> render = assets.All<RenderSettings>(); !render.empty())
        settings.render = render.front();
    if (!backend->Open(settings, error))
        return nullptr;
    backend->PrepareAssets(assets);
    return backend;
}

}  // namespace Engine
