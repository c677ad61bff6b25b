/*
 * Present saves the GL bindings and switches it is about to change, draws the frame's colour
 * texture over framebuffer 0 with one triangle, and puts them back. Init must have succeeded for
 * that path; otherwise the frame is blitted.
 */
#include "platform/desktop/window_presenter.h"

#include "platform/desktop/gl_frame_target.h"

#include <iterator>

namespace engine {
namespace {

// One triangle covering the window, from the vertex index alone (no buffers).
constexpr const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Equal sizes fetch the texel under each pixel directly, so no filtering can soften the picture.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
uniform bool uSameSize;
out vec4 fragColor;
void main() {
    fragColor = uSameSize ? texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0) : texture(uFrame, vUv);
}
)";

}  // namespace

WindowPresenter::~WindowPresenter() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool WindowPresenter::Init() {
    // The guard keeps a repeated Init from leaking the first vertex array.
    if (!vertexArray_) glGenVertexArrays(1, &vertexArray_);
    return program_.Build("window presenter", kVertex, kFragment);
}

void WindowPresenter::Present(const GlFrameTarget& frame, int width, int height) {
    if (!program_.IsValid() || !frame.ColorTexture()) {
        frame.BlitToWindow(width, height);
        return;
    }
    GLint program = 0, vertexArray = 0, texture = 0, activeTexture = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
    glActiveTexture(GL_TEXTURE0);
    // Read only after unit 0 is active, because the query reports the binding of the active unit
    // and unit 0 is the one changed below.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    const GLenum switches[] = {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE};
    GLboolean enabled[std::size(switches)];
    // Any of these left on could discard, clip or blend the copied pixels.
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        enabled[i] = glIsEnabled(switches[i]);
        glDisable(switches[i]);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    program_.Use();
    program_.Set("uFrame", 0);
    program_.Set("uSameSize", frame.Width() == width && frame.Height() == height ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, frame.ColorTexture());
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    for (std::size_t i = 0; i < std::size(switches); ++i)
        if (enabled[i]) glEnable(switches[i]);
    glBindVertexArray(static_cast<GLuint>(vertexArray));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    // Restored after the texture binding, which belongs to unit 0.
    glActiveTexture(static_cast<GLenum>(activeTexture));
    glUseProgram(static_cast<GLuint>(program));
}

}  // namespace engine
