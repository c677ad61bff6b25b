#pragma once
// An image a camera can draw into instead of the screen: size, depth-buffer bits, format and
// (once created) an RGBA8 pixel buffer, rows from the bottom up. Headless, nothing draws into
// it and the pixels stay as they are.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, DefaultHDR, Depth };

class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Bits of the depth buffer: 0, 16 or 24.
    int Depth() const { return depth_; }
    RenderTextureFormat Format() const { return format_; }
    /// Changes the size; refused (and logged) while created, or when not positive.
    void SetSize(int width, int height);

    /// Allocates the pixel buffer (cleared to transparent black); true when it exists after.
    bool Create();
    /// Frees the pixel buffer; the size and format stay.
    void Release();
    bool IsCreated() const { return created_; }

    /// RGBA8, Width() x Height(), bottom row first; empty until created.
    std::vector<std::uint8_t>& Pixels() { return pixels_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    /// The render texture Texture2D::ReadPixels reads from; none until one is set.
    static std::shared_ptr<RenderTexture> Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
