#include "platform/desktop/desktop_app.h"

#include "platform/app/application.h"
#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/audio/audio_system.h"
#include "platform/core/context.h"
#include "platform/core/frame_loop.h"
#include "platform/desktop/ad_drawing.h"
#include "platform/desktop/mixer_device.h"
#include "platform/desktop/sdl_mixer_audio_backend.h"
#include "platform/input/input.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_system.h"
#include "platform/render/screen_capture.h"
#include "platform/services/ad_screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <future>
#include <string_view>

namespace engine {
namespace {

// What the render system reaches: the drawer while the front end is open, nothing after.
class GlRenderBackend final : public RenderBackend {
public:
    explicit GlRenderBackend(std::weak_ptr<DesktopRenderer> renderer) : renderer_(std::move(renderer)) {}
    void RenderCamera(const Camera& camera, RenderTexture& target) override {
        if (auto renderer = renderer_.lock()) renderer->RenderCamera(camera, target);
    }
    bool ReadLastFrame(Texture2D& into) override {
        auto renderer = renderer_.lock();
        return renderer && renderer->ReadLastFrame(into);
    }

private:
    std::weak_ptr<DesktopRenderer> renderer_;
};

// Without a display's own pacing, frames are held to this rate.
constexpr double kMinimumFrameSeconds = 1.0 / 240.0;
// While paused, the events are waited for this long at most: in the background, and over a
// shown window (where the ad screen counts down).
constexpr int kBackgroundWaitMs = 100;
constexpr int kPausedWaitMs = 16;
// The name the window holds the application paused under.
constexpr const char* kWindowPauseHolder = "window";

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
    // The engine context may outlive the front end (tests): leave it headless again.
    if (HasContext()) {
        RenderSystem::Current().SetBackend(nullptr);
        Application::SetUrlOpener(nullptr);
        if (audio_) AudioSystem::Current().SetBackend(nullptr);
    }
    renderer_.reset();
    mixer_.reset();
    window_.reset();
}

bool DesktopApp::Open() {
    // Without a set given, the fonts start with what the drawer itself writes and take each
    // text's characters when it first shows: only the current language's few are ever baked.
    GlyphSet glyphs = DesktopRenderer::StartGlyphs(options_.glyphs ? *options_.glyphs : GlyphSet{});
    // They are baked on another thread while the window opens (the driver starts on this one
    // alone); nothing else touches them until the bake is over. Where no thread can be had,
    // the bake runs here, at the wait.
    auto fonts = std::make_unique<FontAtlas>(options_.fonts);
    std::future<bool> baked = std::async(
        std::launch::async | std::launch::deferred,
        [atlas = fonts.get(), &glyphs, face = options_.cjkFace] { return atlas->Bake(glyphs, face); });
    window_ = GlWindow::Open(options_.window);
    baked.wait();
    if (!window_) return false;
    renderer_ = std::make_shared<DesktopRenderer>(std::move(fonts), std::move(glyphs), options_.cjkFace);
    if (!renderer_->Init()) {
        Debug::LogError("window: the drawer could not start");
        return false;
    }
    ApplyScreenSize();
    input_.UpdateTextEntry();

    RenderSystem::Current().SetBackend(std::make_shared<GlRenderBackend>(renderer_));
    // Step 8 of every frame draws the picture, before the end-of-frame waits resume.
    std::weak_ptr<DesktopRenderer> weak = renderer_;
    Ctx().hooks.render.push_back([weak] {
        if (auto renderer = weak.lock()) renderer->DrawScreen();
    });

    if (options_.sound && !options_.soundAfterFirstFrame) OpenSound();
    // Links go to the system's browser or mail handler directly, never through a shell.
    Application::SetUrlOpener([](const std::string& link) {
        if (SDL_OpenURL(link.c_str()) == 0) return true;
        Debug::LogErrorf("SDL_OpenURL: {}", SDL_GetError());
        return false;
    });
    const glm::ivec2 size = window_->DrawableSize();
    Debug::Logf("window: {}x{} with {} ({}); fonts hold {} characters", size.x, size.y,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), renderer_->Fonts().Glyphs().Size());
    return true;
}

void DesktopApp::OpenSound() {
    mixer_ = MixerDevice::Open();
    if (!mixer_) return;
    auto backend = std::make_unique<SdlMixerAudioBackend>(mixer_);
    audio_ = backend.get();
    AudioSystem::Current().SetBackend(std::move(backend));
}

void DesktopApp::ApplyScreenSize() {
    const glm::ivec2 drawable = window_->DrawableSize();
    if (drawable.x <= 0 || drawable.y <= 0) return;
    Screen::SetSize(drawable.x, drawable.y);
    if (options_.safeAreaInsets) {
        const glm::ivec2 windowSize = window_->WindowSize();
        const float scale = windowSize.x > 0 ? float(drawable.x) / float(windowSize.x) : 1.0f;
        const glm::vec4 inset = *options_.safeAreaInsets * scale;  // left, top, right, bottom
        Screen::SetSafeArea(
            {inset.x, inset.w, float(drawable.x) - inset.x - inset.z, float(drawable.y) - inset.y - inset.w});
    }
}

void DesktopApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            ApplyScreenSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Sent to the background, as a phone's app is: no frames until it comes back.
            FrameLoop::HoldPause(kWindowPauseHolder, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            FrameLoop::HoldPause(kWindowPauseHolder, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_.ReleaseAll();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            Input::QueuePointerHoverEnd();
            break;
        default:
            break;
    }
}

bool DesktopApp::PumpEvents() {
    if (!window_) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.windowID == window_->Id()) HandleWindowEvent(event.window);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                FrameLoop::HoldPause(kWindowPauseHolder, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                FrameLoop::HoldPause(kWindowPauseHolder, false);
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat)
                    window_->SetFullscreen(!window_->IsFullscreen());
                input_.Handle(event, window_->WindowSize(), window_->DrawableSize());
                break;
            default:
                input_.Handle(event, window_->WindowSize(), window_->DrawableSize());
                break;
        }
    }
    // Some window systems resize without telling (or before the first event): follow the
    // drawable size whatever the events said.
    const glm::ivec2 drawable = window_->DrawableSize();
    if (drawable.x != Screen::Width() || drawable.y != Screen::Height()) ApplyScreenSize();
    input_.UpdateTextEntry();
    return !quit_;
}

void DesktopApp::Present() {
    if (!window_ || !renderer_) return;
    const glm::ivec2 size = window_->DrawableSize();
    renderer_->PresentTo(size.x, size.y);
    // The full-screen ad lies over the last frame, which stays as it was under it.
    if (AdScreen::IsOpen()) renderer_->DrawOverWindow(AdDrawing::ScreenItems(), size.x, size.y);
    window_->Swap();
    if (firstFrameMs_ == 0 && renderer_->HasFrame()) {
        firstFrameMs_ =
            std::max(0.001, Seconds(std::chrono::steady_clock::now() - options_.startTime) * 1000.0);
        Debug::Logf("window: first frame shown {:.0f} ms after start", firstFrameMs_);
        if (options_.exitAfterFirstPresent) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-present %.6f\n", double(now.tv_sec) + double(now.tv_nsec) * 1e-9);
            std::fflush(stdout);
            Application::Quit(0);
        } else if (options_.sound && options_.soundAfterFirstFrame) {
            OpenSound();
        }
    }
}

bool DesktopApp::Step(double realStep) {
    if (!PumpEvents()) return false;
    FrameLoop::Step(realStep);
    Present();
    return true;
}

int DesktopApp::Run(std::optional<double> seconds) {
    if (!window_) return 1;
    const auto begin = std::chrono::steady_clock::now();
    const bool paced =
        SDL_GL_GetSwapInterval() != 0 && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    auto last = std::chrono::steady_clock::now();
    double step = 1.0 / 60.0;  // the first frame's
    long long frames = 0;
    double played = 0;
    while (true) {
        if (FrameLoop::IsApplicationPaused()) {
            // No frames run; the real clock goes on through paused steps. In the background
            // nothing is drawn; over a shown window (the ad screen) the last frame is shown
            // again with what lies over it.
            const bool background = FrameLoop::IsPauseHeld(kWindowPauseHolder);
            SDL_WaitEventTimeout(nullptr, background ? kBackgroundWaitMs : kPausedWaitMs);
            if (!PumpEvents()) break;
            const auto now = std::chrono::steady_clock::now();
            FrameLoop::RunPausedStep(Seconds(now - last));
            last = now;
            if (!background) Present();
            if (Ctx().quitExitCode) break;
            if (seconds && Seconds(now - begin) >= *seconds) break;
            continue;
        }
        if (!Step(step)) break;
        ++frames;
        played += step;
        if (Ctx().quitExitCode) break;
        if (seconds && Seconds(std::chrono::steady_clock::now() - begin) >= *seconds) break;
        auto now = std::chrono::steady_clock::now();
        if (!paced && Seconds(now - last) < kMinimumFrameSeconds) {
            SDL_Delay(static_cast<Uint32>(std::ceil((kMinimumFrameSeconds - Seconds(now - last)) * 1000.0)));
            now = std::chrono::steady_clock::now();
        }
        step = Seconds(now - last);
        last = now;
    }
    if (played > 0)
        Debug::Logf("window: {} frames in {:.1f} s of play ({:.0f} frames a second)", frames, played,
                    double(frames) / played);
    return Ctx().quitExitCode.value_or(0);
}

int DesktopApp::RunForScreenshot(double seconds, const std::string& path, double step) {
    if (!window_) return 1;
    if (!(step > 0)) step = 1.0 / 60.0;
    const long long frames = std::max(1LL, static_cast<long long>(std::llround(seconds / step)));
    for (long long i = 0; i < frames; ++i) {
        if (!Step(step)) break;
        // A frame that asked to quit ends the run without a picture.
        if (Ctx().quitExitCode) return *Ctx().quitExitCode;
    }
    if (!ScreenCapture::CaptureScreenshot(path)) return 1;
    Debug::Logf("window: screenshot of {}x{} written to {}", Screen::Width(), Screen::Height(), path);
    return 0;
}

}  // namespace engine
