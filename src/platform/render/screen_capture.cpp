/*
 * Copies the backend's last frame into a texture and, on request, saves it as a PNG; the file
 * route uses the texture route, so both treat a failed read as an empty picture.
 */
#include "platform/render/screen_capture.h"

#include "platform/app/log.h"
#include "platform/render/render_system.h"

#include <fstream>

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    auto texture = std::make_shared<Texture2D>();
    RenderBackend* backend = RenderSystem::Current().Backend();
    if (!backend || !backend->ReadLastFrame(*texture)) {
        Debug::LogWarning("screen capture: no frame has been drawn; the picture is empty");
        texture->Resize(0, 0);
    }
    return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    const std::shared_ptr<Texture2D> frame = CaptureScreenshotAsTexture();
    // The capture has already logged why there is no picture.
    if (frame->IsEmpty()) return false;
    const std::vector<std::uint8_t> png = frame->EncodeToPNG();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // One test covers a failed encode, open or write, since a stream that did not open also fails
    // here.
    if (png.empty() || !file) {
        Debug::LogErrorf("screen capture: cannot write {}", path);
        return false;
    }
    return true;
}

}  // namespace engine
