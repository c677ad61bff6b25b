#pragma once
// A picture in memory: RGBA8 pixels, rows from the bottom up (as screen pixels are). It can
// read pixels from the active render texture and encode itself as PNG.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Texture2D {
public:
    explicit Texture2D(int width = 0, int height = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    /// 1 / width and 1 / height (0 for an empty texture).
    glm::vec2 TexelSize() const;
    /// Changes the size; the pixels are cleared to transparent black.
    void Resize(int width, int height);

    /// Colour of a pixel, each channel 0..1; outside the picture: transparent black.
    glm::vec4 GetPixel(int x, int y) const;
    /// Sets a pixel (channels clamped to 0..1); outside the picture it is ignored.
    void SetPixel(int x, int y, glm::vec4 color);
    std::vector<std::uint8_t>& Pixels() { return pixels_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    /// Copies the rectangle (x, y, width, height) of the active render texture to (destX, destY)
    /// of this picture, clipped to both. False (and logged) when no render texture is active or
    /// it holds no pixels.
    bool ReadPixels(int x, int y, int width, int height, int destX = 0, int destY = 0);
    /// Kept for the game's calls; the pixels are always current here.
    void Apply() {}

    /// PNG file bytes (top row first, as PNG stores it); empty (and logged) for an empty picture.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
