/*
 * Passes camera draws to the registered back end, if there is one. The constructor hooks
 * RenderTargets into the context's render step, and that sends each camera with a target texture
 * through Render.
 */
#include "platform/render/render_system.h"

#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"

namespace engine {

RenderSystem::RenderSystem() {
    // The module lives until every object of the context is gone, after the hooks.
    Ctx().hooks.render.push_back([this] { RenderTargets(); });
}

RenderSystem& RenderSystem::Current() {
    return Ctx().Module<RenderSystem>();
}

void RenderSystem::Render(const Camera& camera, RenderTexture& target) {
    // Done before the back end check, so the target has a pixel buffer even when nothing draws.
    target.Create();
    if (backend_) {
        backend_->RenderCamera(camera, target);
        return;
    }
    if (!loggedHeadless_) {
        loggedHeadless_ = true;
        Debug::Log("render: no front end draws here; render textures keep their pixels");
    }
}

void RenderSystem::RenderTargets() {
    for (Camera* camera : Camera::AllCameras())
        if (camera->targetTexture) Render(*camera, *camera->targetTexture);
}

}  // namespace engine
