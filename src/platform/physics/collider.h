#pragma once
// The base of every collider: a shape placed on a game object (offset by `center`, scaled by the
// object's world scale), solid or a trigger, on the object's layer. Colliders on inactive objects
// and disabled colliders are out of the physics world. A solid collider on an object with a
// Rigidbody, or under one, is part of that body; any other solid collider is static.

#include "platform/core/component.h"
#include "platform/physics/collider_field.h"
#include "platform/render/bounds.h"

#include <glm/vec3.hpp>

#include <memory>

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderState;
}

/// The kind and the unscaled dimensions of a collider's shape.
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 size{1};    ///< box: full size on each local axis
    float radius = 0.5f;  ///< sphere and capsule
    float height = 2.0f;  ///< capsule: end to end, caps included
    int direction = 1;    ///< capsule axis: 0 X, 1 Y, 2 Z

    friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger reports overlaps (OnTriggerStay/OnTriggerExit) and stops nothing.
    ColliderField<bool> isTrigger{false};
    /// The shape's centre in the object's local space.
    ColliderField<glm::vec3> center{glm::vec3(0)};

    bool Enabled() const { return enabled_; }
    /// A disabled collider leaves the physics world at the next query or fixed step.
    void SetEnabled(bool enabled);

    /// The Rigidbody on this object or the nearest parent that has one (active objects only),
    /// or null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    /// The world-space box around the shape; empty (all zero) while out of the physics world.
    Bounds GetBounds() const;

    /// The shape this collider stands for, before the object's scale.
    virtual ShapeDesc Shape() const = 0;

protected:
    Collider();

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<detail::ColliderState> state_;
    bool enabled_ = true;
};

}  // namespace engine
