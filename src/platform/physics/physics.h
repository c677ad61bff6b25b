#pragma once
// Physics queries and settings of the current engine context: ray casts, sphere casts and
// overlaps against the colliders' current places (transforms moved since the last fixed step
// are taken into account before each query), gravity, whether queries see triggers, and which
// layers collide.

#include "platform/physics/raycast_hit.h"
#include "platform/render/ray.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider;

/// Whether a query reports triggers: as Physics::QueriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    /// Every layer but "Ignore Raycast".
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // [SECTION] Ray casts
    /// True when the ray meets an enabled collider on a layer of the mask within maxDistance;
    /// `hit` gets the nearest. A ray that starts inside a collider does not hit that collider.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                        RaycastHit& hit,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
        std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The same into a caller's list (cleared first, its storage reused); returns the count.
    static int RaycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits,
                          float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // [SECTION] Shape queries
    /// Sweeps a sphere of `radius` from `origin` along `direction`; `hit` gets the first collider
    /// touched. Colliders the sphere already overlaps at the start are not reported.
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The colliders touching or inside the sphere (each once).
    static std::vector<Collider*> OverlapSphere(
        glm::vec3 center, float radius, std::uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The colliders touching or inside the box of `halfExtents` around `center`, turned by
    /// `orientation` (each once).
    static std::vector<Collider*> OverlapBox(
        glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation = glm::quat(1, 0, 0, 0),
        std::uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // [SECTION] Settings
    /// World gravity, (0, -9.81, 0) by default.
    static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 gravity);
    /// Whether queries with UseGlobal report triggers (true by default).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// Whether queries first bring the world in line with moved transforms (true by default).
    /// Off, queries see the places of the last fixed step or SyncTransforms call.
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool sync);
    /// Brings the world in line with every transform, collider and body now.
    static void SyncTransforms();
    /// Makes colliders on the two layers pass through each other (bodies, character controllers
    /// and triggers alike), or collide again.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
