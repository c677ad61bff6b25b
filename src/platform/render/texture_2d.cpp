/*
 * Keeps an RGBA8 picture in one flat byte array and moves pixels in and out of it: single colours
 * as floats, rectangles from the active render texture, and the whole picture as PNG bytes. Resize
 * sets both the dimensions and the array length, and the index arithmetic in the other methods
 * relies on the two agreeing. Row 0 is the bottom row until EncodeToPNG flips a copy.
 */
#include "platform/render/texture_2d.h"

#include "platform/app/log.h"
#include "platform/render/render_texture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Clamping comes first so that the cast cannot wrap; the rest is rounded to the nearest step, so
// 0.5 gives 127.5 and is stored as 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The PNG encoder's write callback: context is the vector EncodeToPNG passes in, and each call
// appends, so output may arrive in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Texture2D::Texture2D(int width, int height) {
    Resize(width, height);
}

glm::vec2 Texture2D::TexelSize() const {
    if (IsEmpty()) return glm::vec2(0);
    return {1.0f / float(width_), 1.0f / float(height_)};
}

void Texture2D::Resize(int width, int height) {
    // A negative size counts as 0, which leaves an empty picture with no bytes.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0);
    // Four bytes per pixel, row by row: in a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 +
    // 1) * 4 = 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + std::size_t(x)) * 4;
    return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void Texture2D::SetPixel(int x, int y, glm::vec4 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + std::size_t(x)) * 4;
    for (int c = 0; c < 4; ++c) pixels_[i + std::size_t(c)] = ToByte(color[c]);
}

bool Texture2D::ReadPixels(int x, int y, int width, int height, int destX, int destY) {
    const std::shared_ptr<RenderTexture> source = RenderTexture::Active();
    if (!source || !source->IsCreated()) {
        Debug::LogWarning("read pixels: no render texture with pixels is active; nothing was read");
        return false;
    }
    // Clip the rectangle to the source and to this picture.
    const int x0 = std::max({x, 0, x - destX});
    const int y0 = std::max({y, 0, y - destY});
    // With x = -2, width = 10, destX = 0 and both pictures 8 wide, x0 is 0 and x1 is 6: six pixels
    // land in columns 2 to 7.
    const int x1 = std::min({x + width, source->Width(), x + (width_ - destX)});
    const int y1 = std::min({y + height, source->Height(), y + (height_ - destY)});
    const std::vector<std::uint8_t>& from = source->Pixels();
    for (int sy = y0; sy < y1; ++sy) {
        // An empty or negative span must stop here, as its size would turn into a huge unsigned
        // count in memcpy. The call still returns true when nothing overlaps.
        if (x1 <= x0) break;
        const int dy = destY + (sy - y);
        const int dx = destX + (x0 - x);
        const std::size_t s = (std::size_t(sy) * std::size_t(source->Width()) + std::size_t(x0)) * 4;
        const std::size_t d = (std::size_t(dy) * std::size_t(width_) + std::size_t(dx)) * 4;
        std::memcpy(&pixels_[d], &from[s], std::size_t(x1 - x0) * 4);
    }
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> png;
    if (IsEmpty()) {
        Debug::LogWarning("encode to PNG: the picture is empty");
        return png;
    }
    // PNG rows run from the top; ours from the bottom.
    const std::size_t stride = std::size_t(width_) * 4;
    std::vector<std::uint8_t> topFirst(pixels_.size());
    for (std::size_t row = 0; row < std::size_t(height_); ++row)
        std::memcpy(&topFirst[row * stride], &pixels_[(std::size_t(height_) - 1 - row) * stride], stride);
    if (stbi_write_png_to_func(AppendBytes, &png, width_, height_, 4, topFirst.data(), int(stride)) == 0) {
        Debug::LogError("encode to PNG: the encoder failed");
        // Drops bytes appended before the failure, so an empty result is the caller's sign of it.
        png.clear();
    }
    return png;
}

}  // namespace engine
