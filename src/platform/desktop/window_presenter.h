#pragma once
// Shows a finished frame in the window: its colour texture drawn as one triangle over the
// window's framebuffer (an exact texel copy at the same size, filtered when the sizes differ).
// On the software driver this costs a fraction of a framebuffer blit, whose first use builds
// a much heavier program: a third of the start-up time to the first frame went to it. Falls
// back to the blit when the program cannot be built.

#include "platform/desktop/gl_program.h"

namespace engine {

class GlFrameTarget;

class WindowPresenter {
public:
    WindowPresenter() = default;
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    /// Builds the program (a GL context must be current); false (logged) when it cannot.
    bool Init();
    /// Draws the colour of `frame` (single-sampled) over the window's `width` x `height`
    /// framebuffer, leaving the GL state as it found it.
    void Present(const GlFrameTarget& frame, int width, int height);

private:
    GlProgram program_;
    GLuint vertexArray_ = 0;
};

}  // namespace engine
