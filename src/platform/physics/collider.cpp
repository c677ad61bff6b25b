/*
 * Ties a collider's lifetime to the PhysicsWorld of the context it is created in, and passes its
 * state changes and lookups on to that world.
 */
#include "platform/physics/collider.h"

#include "platform/core/context.h"
#include "platform/physics/physics_world.h"

namespace engine {

// Shape() is still pure virtual while this constructor runs, so Add must not call it.
Collider::Collider() : world_(&Ctx().Module<PhysicsWorld>()) {
    world_->Add(*this);
}

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (world_) world_->ColliderChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (!world_ || CreationSeq() == 0) return nullptr;
    world_->PrepareQuery();
    return world_->FindBody(GetGameObject());
}

Bounds Collider::GetBounds() const {
    return world_ ? world_->BoundsOf(*this) : Bounds{};
}

}  // namespace engine
