/*
 * Opens an SDL window with its OpenGL context and ties the lifetime of both to one object. Open
 * sets hints and context attributes, creates the window, then the context, and checks the version
 * once the context is current. The destructor undoes these steps in reverse and also cleans up
 * after an Open that stops halfway.
 */
#include "platform/desktop/gl_window.h"

#include "platform/app/log.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<GlWindow> GlWindow::Open(const WindowSettings& settings) {
    // Touch already arrives as touch; a mouse should not also become a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keeps a full-screen window in place when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogErrorf("window: the video system cannot start: {}", SDL_GetError());
        return nullptr;
    }
    // Made only after the video system has started, because its destructor shuts that down. From
    // here on a plain return of null releases whatever has been created so far.
    std::unique_ptr<GlWindow> window(new GlWindow());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Everything is drawn off screen first; the window's own buffer only receives the picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!window->window_) {
        Debug::LogErrorf("window: cannot open a {}x{} window: {}", settings.width, settings.height,
                         SDL_GetError());
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        Debug::LogErrorf("window: no OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // The version comes as ten times the major number plus the minor, so 3.3 is 33 and 4.6 is 46.
    // The query needs a current context.
    if (epoxy_gl_version() < 33) {
        Debug::LogErrorf("window: OpenGL {}.{} is below the 3.3 the game needs", epoxy_gl_version() / 10,
                         epoxy_gl_version() % 10);
        return nullptr;
    }
    // Adaptive sync first, plain sync if that is refused.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    return window;
}

// The context goes before the window it was made for. SDL counts subsystem starts, so this gives
// back just the one made in Open.
GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

unsigned GlWindow::Id() const {
    return SDL_GetWindowID(window_);
}

glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::WindowSize() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

// SDL's desktop full-screen flag contains the bit of the ordinary one, so either kind counts as
// full screen.
bool GlWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// A refusal is logged and not returned; IsFullscreen tells what really holds afterwards.
void GlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Debug::LogWarningf("window: cannot switch full screen: {}", SDL_GetError());
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
