#pragma once
// What a front end that can draw registers with the render system: drawing a camera's view
// into a render texture, and handing over the last frame it drew to the screen. Headless,
// there is none.

namespace engine {

class Camera;
class RenderTexture;
class Texture2D;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws the scene as `camera` sees it into `target`'s pixels (RGBA8, bottom row first);
    /// `target` is created and sized before the call.
    virtual void RenderCamera(const Camera& camera, RenderTexture& target) = 0;
    /// Copies the last frame drawn to the screen into `into` (resizing it); false if none.
    virtual bool ReadLastFrame(Texture2D& into) = 0;
};

}  // namespace engine
