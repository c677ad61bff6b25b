/*
 * Tracks whether a renderer draws with a shared material or its own. While ownMaterial_ is set,
 * materialBeforeCopy_ holds the shared one to go back to, which may be null.
 */
#include "platform/render/renderer.h"

#include "platform/core/game_object.h"
#include "platform/render/materials.h"

namespace engine {

Renderer::Renderer() : sharedMaterial_(Materials::Default()) {}

bool Renderer::IsVisible() const {
    return enabled_ && !IsDestroying() && GetGameObject().ActiveInHierarchy();
}

void Renderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    sharedMaterial_ = std::move(material);
    // Ends own-material mode, so a later restore does nothing.
    ownMaterial_ = false;
    materialBeforeCopy_.reset();
}

const std::shared_ptr<engine::Material>& Renderer::Material() {
    if (!ownMaterial_) {
        materialBeforeCopy_ = sharedMaterial_;
        // Falls back to the default only as the source of the copy; the saved pointer stays null.
        const std::shared_ptr<engine::Material> source =
            sharedMaterial_ ? sharedMaterial_ : Materials::Default();
        sharedMaterial_ = engine::Material::Instantiate(*source);
        ownMaterial_ = true;
    }
    return sharedMaterial_;
}

void Renderer::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (!material) {
        SetSharedMaterial(nullptr);
        return;
    }
    // Saves only on entering own-material mode; a second call must not overwrite the shared
    // material with an own one.
    if (!ownMaterial_) materialBeforeCopy_ = sharedMaterial_;
    sharedMaterial_ = std::move(material);
    ownMaterial_ = true;
}

void Renderer::RestoreSharedMaterial() {
    if (!ownMaterial_) return;
    sharedMaterial_ = std::move(materialBeforeCopy_);
    materialBeforeCopy_.reset();
    ownMaterial_ = false;
}

}  // namespace engine
