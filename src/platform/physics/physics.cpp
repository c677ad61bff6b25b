/*
 * Answers the static Physics calls by passing them to the PhysicsWorld of the current engine
 * context. Queries fetch that world through QueryWorld, which runs PrepareQuery first, while the
 * getters and setters use World directly and cause no sync. Each query turns its layer mask and
 * trigger choice into one filter before the world runs it. The class keeps no state of its own, so
 * settings hold per context.
 */
#include "platform/physics/physics.h"

#include "platform/core/context.h"
#include "platform/physics/physics_world.h"

namespace engine {
namespace {

PhysicsWorld& World() {
    return Ctx().Module<PhysicsWorld>();
}

/// The world, brought in line with moved transforms when queries sync automatically.
PhysicsWorld& QueryWorld() {
    PhysicsWorld& world = World();
    world.PrepareQuery();
    return world;
}

}  // namespace

// [SECTION] Ray casts

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    // The world builds the filter because UseGlobal depends on its own QueriesHitTriggers setting.
    return world.Raycast(origin, direction, maxDistance, world.Filter(layerMask, triggers), &hit);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    // Only the argument order differs, so this overload shares the path of the first one and
    // prepares the world once.
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    // A null hit asks for a yes or no alone; PhysicsWorld::Raycast then skips filling in point,
    // normal and distance.
    return world.Raycast(origin, direction, maxDistance, world.Filter(layerMask, triggers), nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // The list overload returns hits.size(), so its count can be dropped here.
    RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers);
    return hits;
}

int Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits,
                        float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    return world.RaycastAll(origin, direction, maxDistance, world.Filter(layerMask, triggers), hits);
}

// [SECTION] Shape queries

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                         float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    return world.SphereCast(origin, radius, direction, maxDistance, world.Filter(layerMask, triggers), &hit);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    // The list belongs to the caller, but its raw pointers do not own the colliders and must not
    // outlive them.
    std::vector<Collider*> found;
    world.OverlapSphere(center, radius, world.Filter(layerMask, triggers), found);
    return found;
}

std::vector<Collider*> Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    std::vector<Collider*> found;
    world.OverlapBox(center, halfExtents, orientation, world.Filter(layerMask, triggers), found);
    return found;
}

// [SECTION] Settings

glm::vec3 Physics::Gravity() {
    return World().Gravity();
}
void Physics::SetGravity(glm::vec3 gravity) {
    World().SetGravity(gravity);
}
bool Physics::QueriesHitTriggers() {
    return World().QueriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    World().SetQueriesHitTriggers(hit);
}
bool Physics::AutoSyncTransforms() {
    return World().AutoSync();
}
void Physics::SetAutoSyncTransforms(bool sync) {
    World().SetAutoSync(sync);
}
void Physics::SyncTransforms() {
    // Calls Sync without looking at AutoSyncTransforms, so it is the way to refresh what queries
    // see between fixed steps while that setting is off.
    World().Sync();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer is a bit position in a 32-bit mask, so 0 to 31 are valid. Any other number answers
    // false, not ignored, without asking the world.
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    // The world answers the opposite question, hence the negation: a pair that collides is not
    // ignored.
    return !World().LayersCollide(layer1, layer2);
}

}  // namespace engine
