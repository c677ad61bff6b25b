#pragma once
// Base of the components that draw something: an enabled flag, a shared material (or the
// renderer's own copy of it) and world-space bounds.

#include "platform/core/component.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"

#include <memory>

namespace engine {

class Renderer : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    /// Enabled and on an object active in the hierarchy: the drawer draws it.
    bool IsVisible() const;

    /// The material drawn with, possibly shared with other renderers (changing it changes them).
    const std::shared_ptr<engine::Material>& SharedMaterial() const { return sharedMaterial_; }
    /// Uses a shared material; any own copy is dropped.
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);
    /// This renderer's own material: the first call copies the shared one (or the default
    /// material) so that changes to it affect this renderer only.
    const std::shared_ptr<engine::Material>& Material();
    /// Uses `material` as this renderer's own material.
    void SetMaterial(std::shared_ptr<engine::Material> material);
    bool HasOwnMaterial() const { return ownMaterial_; }
    /// Gives the own copy back: the renderer draws with the shared material it had before the
    /// copy was taken.
    void RestoreSharedMaterial();

    /// The world-space box the renderer covers.
    virtual engine::Bounds Bounds() const = 0;

protected:
    Renderer();

private:
    bool enabled_ = true;
    bool ownMaterial_ = false;
    std::shared_ptr<engine::Material> sharedMaterial_;
    std::shared_ptr<engine::Material> materialBeforeCopy_;
};

}  // namespace engine
