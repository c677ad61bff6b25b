#pragma once
// A walking character's body: an upright capsule moved by Move, which slides along what it meets
// (solid colliders only; triggers and the character's own object tree are passed through) and
// never ends inside it. Move does not fall by itself (the caller adds gravity to the motion);
// SimpleMove does.
// Dynamic bodies bump into it as into a moving wall; it does not push them.

#include "platform/physics/collider.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

/// Which sides of the capsule touched something during the last Move.
enum class CollisionFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(CollisionFlags set, CollisionFlags bits) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(bits)) != 0;
}

class CharacterController : public Collider {
public:
    ColliderField<float> radius{0.5f};
    /// End to end, caps included (at least twice the radius).
    ColliderField<float> height{2.0f};
    /// The gap kept between the capsule and what it touches.
    float skinWidth = 0.01f;

    /// Moves by `motion` (world space), sliding along solid colliders. Returns the sides that
    /// touched something. A disabled or inactive controller does not move.
    CollisionFlags Move(glm::vec3 motion);
    /// Walks at `speed` (metres per second; its vertical part is ignored) for the frame's game
    /// time step, falling under gravity while nothing is below.
    CollisionFlags SimpleMove(glm::vec3 speed);

    /// True when the last Move touched something below the capsule.
    bool IsGrounded() const { return HasAny(flags_, CollisionFlags::Below); }
    CollisionFlags GetCollisionFlags() const { return flags_; }
    /// The last Move's displacement over the frame's game time step.
    glm::vec3 Velocity() const { return velocity_; }

    ShapeDesc Shape() const override;

private:
    CollisionFlags flags_ = CollisionFlags::None;
    glm::vec3 velocity_{0};
    float fallSpeed_ = 0;  // SimpleMove's vertical speed
};

}  // namespace engine
