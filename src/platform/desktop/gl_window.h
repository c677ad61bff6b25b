#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context (entry points through
// libepoxy), resizable, optionally full screen, with its drawable size in pixels (which differs
// from the window size on high-density screens). Works under X11, Wayland, Xvfb and SDL's
// offscreen driver (EGL, no display server).

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    std::string title = "Brevant";
    bool fullscreen = false;
    /// Wait for the display between frames (off for screenshots and benchmarks).
    bool vsync = true;
};

class GlWindow {
public:
    /// Opens the window and its context and makes the context current; null (logged) when the
    /// video system, the window or an OpenGL 3.3 context cannot be had.
    static std::unique_ptr<GlWindow> Open(const WindowSettings& settings);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }
    unsigned Id() const;
    /// The size of the drawing surface in pixels.
    glm::ivec2 DrawableSize() const;
    /// The size in window coordinates (what mouse positions are in).
    glm::ivec2 WindowSize() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    /// Shows the frame drawn into the window's framebuffer.
    void Swap();

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
