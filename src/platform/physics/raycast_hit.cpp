/*
 * Looks up a hit's collider and body through their references on each call, so callers must handle
 * null.
 */
#include "platform/physics/raycast_hit.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::GetRigidbody() const { return rigidbody.Get(); }

Collider* RaycastHit::GetCollider() const {
    return collider.Get();
}

GameObject* RaycastHit::GetGameObject() const {
    Collider* c = collider.Get();
    return c ? &c->GetGameObject() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    // The body wins: for a collider on a body's child object, this gives the body's transform,
    // while GetGameObject gives the child.
    if (Rigidbody* body = rigidbody.Get()) return &body->GetTransform();
    Collider* c = collider.Get();
    return c ? &c->GetTransform() : nullptr;
}

}  // namespace engine
