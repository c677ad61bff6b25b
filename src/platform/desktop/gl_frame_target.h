#pragma once
// An off-screen framebuffer the front end draws into: an RGBA8 colour buffer and a 24-bit
// depth + 8-bit stencil buffer, optionally multisampled. Single-sampled targets keep their
// colour in a texture, so later passes can sample it; multisampled ones are resolved into a
// single-sampled target by Blit.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace engine {

class GlFrameTarget {
public:
    GlFrameTarget() = default;
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    /// Makes (or remakes) the buffers at this size and sample count (0 or 1: no multisampling).
    /// False (logged) when the driver refuses the combination.
    bool Ensure(int width, int height, int samples = 0);
    void Release();

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }
    bool IsValid() const { return framebuffer_ != 0; }
    GLuint Framebuffer() const { return framebuffer_; }
    /// The colour texture (0 for a multisampled target).
    GLuint ColorTexture() const { return colorTexture_; }
    GLuint DepthStencil() const { return depthStencil_; }

    /// Binds it for drawing with a viewport over the whole target.
    void Bind() const;
    /// Copies the colour into `into` (scaled with linear filtering when the sizes differ; a
    /// multisampled source must be the same size).
    void BlitTo(const GlFrameTarget& into) const;
    /// Copies the colour into the window's framebuffer at `width` x `height`.
    void BlitToWindow(int width, int height) const;
    /// RGBA8 pixels, bottom row first (single-sampled targets only).
    void ReadPixels(std::vector<std::uint8_t>& out) const;

private:
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    GLuint framebuffer_ = 0;
    GLuint colorTexture_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthStencil_ = 0;
};

}  // namespace engine
