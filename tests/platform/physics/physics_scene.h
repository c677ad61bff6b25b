/*
 * Builds named objects with box colliders and optional rigid bodies, and wraps a raycast and a
 * vector comparison for use in one-line checks. The builders stack: each calls the simpler one
 * before adding its own part. The pointers they return do not own the objects, which live until
 * they are destroyed.
 */
#pragma once
// Small builders for physics tests: objects with one collider, placed in world space.

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <string>

namespace physicstest {

inline engine::GameObject* Place(const std::string& name, glm::vec3 position,
                                 engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    // Set after parenting, so the position is a world one even for a child: (5, 0, 3) under a
    // parent at (5, 0, 0) becomes the local position (0, 0, 3).
    go->GetTransform().SetPosition(position);
    return go;
}

// The size is local, so the scales of the object and its parents multiply it.
inline engine::BoxCollider* AddBox(engine::GameObject* go, glm::vec3 size = glm::vec3(1)) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

inline engine::GameObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1),
                               engine::Transform* parent = nullptr) {
    engine::GameObject* go = Place(name, position, parent);
    AddBox(go, size);
    return go;
}

/// A box with a rigid body (no gravity unless asked).
inline engine::Rigidbody* BodyBox(const std::string& name, glm::vec3 position, bool gravity = true,
                                  glm::vec3 size = glm::vec3(1)) {
    engine::GameObject* go = Box(name, position, size);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->useGravity = gravity;
    return body;
}

/// The name of the object the ray hits first, or "" for a miss.
inline std::string FirstHit(
    glm::vec3 origin, glm::vec3 direction, std::uint32_t mask = engine::Physics::kDefaultRaycastLayers,
    engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::UseGlobal) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, direction, hit, engine::Physics::kInfinity, mask, triggers))
        return "";
    // A hit whose object no longer exists gets its own text, so it cannot pass for a miss.
    return hit.GetGameObject() ? hit.GetGameObject()->Name() : "(gone)";
}

inline ::testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    // Compares axis by axis, not by length: with a tolerance of 0.03, an offset of 0.02 on all
    // three axes passes, though it is about 0.035 long.
    if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace physicstest
