/*
 * Manages a pixel buffer whose size must match the stored width and height. SetSize therefore
 * works only while no buffer exists: release, resize, then create again. The active texture is
 * kept in the context's RenderSystem.
 */
#include "platform/render/render_texture.h"

#include "platform/app/log.h"
#include "platform/render/render_system.h"

#include <algorithm>

namespace engine {

// Raises bad sizes where SetSize refuses them: 0 x 64 becomes 1 x 64.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depth), format_(format) {
    if (width <= 0 || height <= 0)
        Debug::LogWarningf("render texture: size {}x{} raised to at least 1x1", width, height);
}

void RenderTexture::SetSize(int width, int height) {
    if (created_) {
        Debug::LogError("render texture: the size cannot change while it is created; release it first");
        return;
    }
    if (width <= 0 || height <= 0) {
        Debug::LogErrorf("render texture: size {}x{} refused", width, height);
        return;
    }
    width_ = width;
    height_ = height;
}

bool RenderTexture::Create() {
    if (!created_) {
        // Four bytes per pixel, so 256 x 128 takes 131072. Widening before multiplying avoids int
        // overflow.
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
        created_ = true;
    }
    return true;
}

void RenderTexture::Release() {
    pixels_.clear();
    // clear() alone would keep the capacity.
    pixels_.shrink_to_fit();
    created_ = false;
}

std::shared_ptr<RenderTexture> RenderTexture::Active() {
    return RenderSystem::Current().activeTexture;
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    RenderSystem::Current().activeTexture = std::move(texture);
}

}  // namespace engine
