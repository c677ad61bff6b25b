#pragma once
// What a ray cast or sweep hit: the collider, where, its surface normal and how far along.

#include "platform/core/ref.h"

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    /// The body the collider belongs to, if any.
    Ref<Rigidbody> rigidbody;
    /// World point of the hit (for a sweep: the contact point on the collider).
    glm::vec3 point{0};
    /// Unit surface normal at the hit, facing the ray.
    glm::vec3 normal{0};
    /// Distance along the ray (for a sweep: how far the shape's centre travelled).
    float distance = 0;

    /// The collider hit, or null once it is gone.
    Collider* GetCollider() const;
    /// The collider's object, or null once it is gone.
    GameObject* GetGameObject() const;
    /// The rigid body's transform when the collider belongs to one, else the collider's own.
    Transform* GetTransform() const;
    Rigidbody* GetRigidbody() const;
};

}  // namespace engine
