#pragma once
// The render state of one engine context: the front end's render back end (none headless),
// the active render texture, and the render step that draws every camera with a target
// texture at step 8 of the frame, before end-of-frame waits resume.

#include "platform/render/render_backend.h"

#include <memory>

namespace engine {

class RenderTexture;

class RenderSystem {
public:
    RenderSystem();
    /// The render system of the current context (made on first use).
    static RenderSystem& Current();

    /// Registers the front end's back end (null: headless again).
    void SetBackend(std::shared_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
    RenderBackend* Backend() const { return backend_.get(); }

    /// Draws `camera` into `target` (creating it); headless nothing is drawn and the first such
    /// request of the context is logged.
    void Render(const Camera& camera, RenderTexture& target);
    /// The frame's render step: every enabled camera with a target texture, by depth.
    void RenderTargets();

    std::shared_ptr<RenderTexture> activeTexture;

private:
    std::shared_ptr<RenderBackend> backend_;
    bool loggedHeadless_ = false;
};

}  // namespace engine
