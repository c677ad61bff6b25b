/*
 * Connects a Rigidbody component to the Bullet body held in state_. Velocity calls act on that
 * body at once, while AddForce and AddTorque only gather amounts here and raise hasPending_. The
 * class never creates state_ itself; it registers with PhysicsWorld, a friend, and the accessors
 * need state_ to exist when they run.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/context.h"
#include "platform/physics/physics_world.h"

namespace engine {

Rigidbody::Rigidbody() : world_(&Ctx().Module<PhysicsWorld>()) {
    world_->Add(*this);
}

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the current mode again leaves a moving body's velocity alone.
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    // Bullet's kinematic velocity is that of its last move; a body let go starts at rest.
    btRigidBody& body = *state_->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
}

glm::vec3 Rigidbody::Velocity() const {
    return detail::ToGlm(state_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    state_->body->setLinearVelocity(detail::ToBt(velocity));
    // Bullet does not move a sleeping body, so the new velocity would have no effect until
    // something else woke it.
    state_->body->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return detail::ToGlm(state_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    state_->body->setAngularVelocity(detail::ToBt(velocity));
    state_->body->activate(true);
}

void Rigidbody::PendingMotion::Add(glm::vec3 amount, ForceMode mode, float bodyMass) {
    switch (mode) {
        case ForceMode::Force: force += amount; break;
        // Stored as newtons using the mass at the time of the call: mass 2 and amount (0, 3, 0)
        // add (0, 6, 0).
        case ForceMode::Acceleration: force += amount * std::max(bodyMass, 1e-7f); break;
        case ForceMode::Impulse: impulse += amount; break;
        case ForceMode::VelocityChange: velocityChange += amount; break;
    }
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (kinematic_) return;
    pendingLinear_.Add(force, mode, mass);
    hasPending_ = true;
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (kinematic_) return;
    pendingAngular_.Add(torque, mode, mass);
    hasPending_ = true;
}

bool Rigidbody::IsSleeping() const {
    return state_->inWorld && !kinematic_ && state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    state_->body->activate(true);
}

}  // namespace engine
