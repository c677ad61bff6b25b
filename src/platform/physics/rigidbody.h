#pragma once
// A rigid body: makes its object (and the solid colliders on it and under it) move by physics.
// A dynamic body falls under gravity, is pushed by contacts and forces, and its pose is written
// back to the transform after each fixed step; a kinematic body follows its transform and
// pushes dynamic bodies. Forces added between fixed steps act on the next one.

#include "platform/core/component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

/// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           ///< newtons, over the next fixed step
    Acceleration,    ///< metres per second squared, over the next fixed step (mass ignored)
    Impulse,         ///< newton-seconds, at once
    VelocityChange,  ///< metres per second, at once (mass ignored)
};

/// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints bits) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(bits)) != 0;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Kilograms (at least 1e-7).
    float mass = 1;
    bool useGravity = true;
    /// Slowing of the velocity, per second (0: none).
    float drag = 0;
    float angularDrag = 0.05f;
    /// Keeps the body upright: no turning from contacts or torques (a walking character's body).
    bool freezeRotation = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    bool IsKinematic() const { return kinematic_; }
    /// Switches between following the transform (kinematic) and physics (dynamic). A body that
    /// turns dynamic starts at rest.
    void SetIsKinematic(bool kinematic);

    /// Metres per second, world space.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    /// Radians per second about each world axis.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);

    /// Adds a force through the centre of mass (kinematic bodies ignore it).
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// Adds a torque about the centre of mass, in world space.
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    /// True while a resting dynamic body is left out of the simulation until something wakes it.
    bool IsSleeping() const;
    void WakeUp();

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<detail::BodyState> state_;
    bool kinematic_ = false;
    // What AddForce/AddTorque gathered since the last fixed step.
    // What AddForce (linear) and AddTorque (angular) ask of the next fixed step.
    struct PendingMotion {
        glm::vec3 force{0};    // newtons (accelerations already times mass); for torque: N·m
        glm::vec3 impulse{0};  // newton-seconds
        glm::vec3 velocityChange{0};
        void Add(glm::vec3 amount, ForceMode mode, float mass);
    };
    PendingMotion pendingLinear_;
    PendingMotion pendingAngular_;
    bool hasPending_ = false;
};

}  // namespace engine
