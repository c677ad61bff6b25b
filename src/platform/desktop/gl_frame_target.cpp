/*
 * Owns an off-screen framebuffer with a colour and a depth-stencil attachment, made again whenever
 * the wanted size or sample count changes. Ensure comes first, then Bind and drawing, then a blit
 * or a read. Creating a target and blitting from it both end with framebuffer 0 bound, so callers
 * bind again before they draw more.
 */
#include "platform/desktop/gl_frame_target.h"

#include "platform/app/log.h"

namespace engine {

GlFrameTarget::~GlFrameTarget() {
    Release();
}

// Zeroing the names makes a second call harmless and marks the target as absent for Ensure.
void GlFrameTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
    framebuffer_ = colorTexture_ = colorBuffer_ = depthStencil_ = 0;
    width_ = height_ = samples_ = 0;
}

// Cheap to call every frame, as an unchanged request returns at once. Otherwise the old objects go
// first, so after a false result there is no target at all and the former contents are lost.
bool GlFrameTarget::Ensure(int width, int height, int samples) {
    // 0 and 1 both mean no multisampling. Folding them together keeps a switch between the two
    // from rebuilding the target.
    if (samples <= 1) samples = 0;
    if (framebuffer_ && width == width_ && height == height_ && samples == samples_) return true;
    Release();
    if (width <= 0 || height <= 0) return false;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // A multisampled colour image is a renderbuffer, which shaders cannot sample; the plain one is
    // a texture.
    if (samples > 0) {
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    } else {
        glGenTextures(1, &colorTexture_);
        glBindTexture(GL_TEXTURE_2D, colorTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default minifying filter expects mipmaps, and this texture has only level 0, so it
        // would be incomplete without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    }
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    // Depth must have the same sample count as colour, or the framebuffer is not complete.
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogErrorf("render target {}x{} with {} samples is not complete (0x{:x})", width, height,
                         samples, status);
        // Frees the partly made objects, so the next Ensure starts afresh and a caller may try
        // again with fewer samples.
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

// Sets the viewport too, since GL does not change it along with the framebuffer.
void GlFrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void GlFrameTarget::BlitTo(const GlFrameTarget& into) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into.framebuffer_);
    const bool sameSize = width_ == into.width_ && height_ == into.height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, into.width_, into.height_, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Framebuffer 0 is the window's own. Equal sizes are copied pixel for pixel, other sizes are
// stretched to fill it with linear filtering.
void GlFrameTarget::BlitToWindow(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool sameSize = width_ == width && height_ == height;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Gives four bytes a pixel, with the bottom row first as GL stores it: 2x2 pixels make 16 bytes. A
// multisampled target cannot be read directly, so then the buffer is sized but no pixels are read
// into it.
void GlFrameTarget::ReadPixels(std::vector<std::uint8_t>& out) const {
    out.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    if (out.empty() || samples_ > 0) return;
    // Mesa's software driver can answer a read that follows a blit out of this target with the
    // pixels from before the last draws; finishing the queue first gives the current ones.
    glFinish();
    // Only the read binding is used and reset, so the framebuffer being drawn to stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine
