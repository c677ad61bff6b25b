#pragma once
// Pictures of what the front end last drew on the screen. Headless there is no picture: the
// calls log one line and answer with an empty texture (or false).

#include "platform/render/texture_2d.h"

#include <memory>
#include <string>

namespace engine {

class ScreenCapture {
public:
    /// The last frame drawn to the screen; an empty texture when none is available.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    /// Writes the last frame as a PNG file; false (logged) when there is no frame or the file
    /// cannot be written.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
