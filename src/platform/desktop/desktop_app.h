#pragma once
// The desktop front end as a whole: the window, the drawer, the input from the window's events
// and the sound device, plugged into the current engine context (the render step draws the
// frame, the render system and screen capture read it, the audio model plays through
// SDL_mixer). It runs the game loop on real time, or a fixed number of steps for a
// screenshot. The screen size and safe area the interface reads follow the window.

#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_renderer.h"
#include "platform/desktop/gl_window.h"

#include <glm/vec4.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class MixerDevice;
class SdlMixerAudioBackend;

struct DesktopOptions {
    WindowSettings window;
    /// Left, top, right and bottom insets in window pixels the interface keeps clear of (to
    /// try a phone's notch); none when not set.
    std::optional<glm::vec4> safeAreaInsets;
    /// Open the sound device (the game stays silent without it).
    bool sound = true;
    /// Open it only once the first frame is shown, not before (its library loads meanwhile
    /// nothing waits for it); sounds started before then are not heard.
    bool soundAfterFirstFrame = false;
    FontFiles fonts;
    /// The characters the fonts are first baked with (the drawer's own are always added);
    /// every other character is baked when a text first shows it.
    std::optional<GlyphSet> glyphs;
    CjkFace cjkFace = CjkFace::Japanese;
    /// When the process began, for the start-up time of the first frame.
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
    /// Ends the run right after the first frame is shown, printing "first-present S" on
    /// standard output (S: seconds of the monotonic clock), for start-up timing.
    bool exitAfterFirstPresent = false;
};

class DesktopApp {
public:
    explicit DesktopApp(DesktopOptions options = {});
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    /// Opens everything and plugs it into the current engine context; false (logged) when no
    /// window or OpenGL 3.3 context can be had. A missing sound device is not a failure.
    bool Open();

    /// Turns the waiting window events into input; false once the player closed the window.
    bool PumpEvents();
    /// One step of `realStep` seconds: events, the engine's frame (which draws) or, while
    /// paused, a paused step, then the window (with the ad screen over it while that is open).
    /// False once the window was closed.
    bool Step(double realStep);
    /// Shows the last frame drawn in the window.
    void Present();
    /// Runs on real time until the window is closed, `seconds` have passed or a frame asks to
    /// quit (Application::Quit); the process exit code (the one asked for, else 0).
    int Run(std::optional<double> seconds = std::nullopt);
    /// Runs `seconds` of play in steps of `step`, writes the last frame as a PNG at `path`;
    /// the process exit code. A frame that asks to quit ends it at once with its code and no
    /// picture.
    int RunForScreenshot(double seconds, const std::string& path, double step = 1.0 / 60.0);

    DesktopRenderer& Renderer() { return *renderer_; }
    GlWindow& Window() { return *window_; }
    /// The audio back end, null when there is no sound device.
    SdlMixerAudioBackend* Audio() const { return audio_; }
    /// Milliseconds from the start time to the first frame shown (0 before it).
    double FirstFrameMilliseconds() const { return firstFrameMs_; }

private:
    void ApplyScreenSize();
    void OpenSound();
    void HandleWindowEvent(const SDL_WindowEvent& event);

    DesktopOptions options_;
    std::unique_ptr<GlWindow> window_;
    std::shared_ptr<DesktopRenderer> renderer_;
    std::shared_ptr<MixerDevice> mixer_;
    SdlMixerAudioBackend* audio_ = nullptr;
    DesktopInput input_;
    bool quit_ = false;
    double firstFrameMs_ = 0;
};

}  // namespace engine
