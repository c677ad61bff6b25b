#pragma once
// Internal: the Bullet world of one engine context (Ctx().Module<PhysicsWorld>()). It keeps
// colliders and bodies in line with their transforms (at each fixed step and before queries;
// only colliders whose objects changed, were destroyed or were enabled or disabled are looked
// at, unless a collider setting or the set of live bodies changed),
// steps the simulation, writes dynamic bodies back to their transforms and sends trigger
// callbacks. Game code uses Physics, Collider, Rigidbody and CharacterController instead.

#include "platform/core/object_id.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Transform;

namespace detail {

/// A world (or body-frame) position, rotation and scale, read from transforms in one walk.
struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    friend bool operator==(const Pose&, const Pose&) = default;
};

/// What a Bullet object's user index says it stands for (its user pointer is the component).
enum ObjectKind : int { kForeignObject = -1, kColliderObject = 1, kBodyObject = 2 };

/// How a collider is in the world: not at all, as its own object, or as a part of a body.
enum class ColliderMode { None, Own, BodyPart };

struct ColliderState {
    std::size_t index = 0;  // in PhysicsWorld::colliders_
    ColliderMode mode = ColliderMode::None;
    Rigidbody* body = nullptr;  // the attached body, whatever the mode
    bool kindKnown = false;
    bool character = false;
    bool trigger = false;
    bool moving = false;  // own object that follows a body or is a character: kinematic, not static
    int layer = 0;
    std::unique_ptr<btCollisionShape> shape;
    ShapeDesc shapeDesc;
    glm::vec3 shapeScale{0};
    float volume = 0;
    std::unique_ptr<btCollisionObject> object;  // own object (made on first need)
    bool inWorld = false;
    Pose pose;  // own: world pose; part: pose in the body's frame (world units)
    glm::vec3 center{0};
    btTransform placement = btTransform::getIdentity();  // the shape's pose (world or body frame)
};

struct BodyState {
    std::size_t index = 0;  // in PhysicsWorld::bodies_
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    bool live = false;
    std::uint64_t seenEpoch = 0;  // the change epoch when live and framePose were last read
    bool inWorld = false;
    bool dirty = true;         // the compound must be rebuilt from the parts
    bool needsPlacing = true;  // the body must be placed from its transform again
    bool gravityStale = true;  // the gravity must be given to Bullet again
    Pose framePose;            // the object's world pose read at this sync
    Pose pose;                 // the pose the body was last placed at or written back to
    glm::vec3 com{0};          // centre of mass in the body frame
    std::vector<Collider*> parts;
    std::vector<Collider*> nextParts;
    std::uint32_t partLayers = 0;
    bool partLayersStale = true;  // a part came, went or changed layer since partLayers was made
    // Settings as last given to Bullet.
    bool kinematic = false;
    float mass = 0;
    int layer = 0;
    glm::vec3 gravity{0};
    float drag = -1;
    float angularDrag = -1;
    glm::vec3 linearFactor{-1};
    glm::vec3 angularFactor{-1};
};

inline btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Which colliders a query sees: a layer mask and whether triggers count.
struct QueryFilter {
    std::uint32_t layerMask = Physics::kAllLayers;
    bool hitTriggers = true;
};

}  // namespace detail

class PhysicsWorld final : public TransformWatcher {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // [SECTION] Components register themselves
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// A collider's own state changed (enabled or not): it is synced at the next sync.
    void ColliderChanged(Collider& collider);
    /// A collider setting changed somewhere: the next sync looks at every collider.
    void MarkSettingsChanged() { syncAll_ = true; }
    /// The transform of an object with colliders changed: they are synced at the next sync.
    void OnTransformChanged(Transform& transform) override;

    // [SECTION] Frame
    /// One fixed step: sync, pending forces, simulate, write back, trigger callbacks.
    void FixedStep(float step);
    /// Brings every collider and body in line with its component and transform.
    void Sync();
    /// Syncs when queries sync automatically (the default).
    void PrepareQuery() {
        if (autoSync_) Sync();
    }
    /// End of frame: trigger exits for colliders about to be destroyed.
    void SendDepartingExits();

    // [SECTION] Queries (the caller has called PrepareQuery)
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, detail::QueryFilter filter,
                 RaycastHit* hit);
    int RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, detail::QueryFilter filter,
                   std::vector<RaycastHit>& hits);
    bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                    detail::QueryFilter filter, RaycastHit* hit);
    void OverlapSphere(glm::vec3 center, float radius, detail::QueryFilter filter,
                       std::vector<Collider*>& out);
    void OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                    detail::QueryFilter filter, std::vector<Collider*>& out);
    /// Moves a character controller with collide-and-slide; `moved` gets the displacement.
    CollisionFlags MoveCharacter(CharacterController& controller, glm::vec3 motion, glm::vec3& moved);
    Bounds BoundsOf(const Collider& collider);

    /// The live body on this object or its nearest parent that has one (as of the last sync).
    Rigidbody* FindBody(const GameObject& object) const;
    /// The collider behind a Bullet object (and child shape index, for a body's compound).
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
    bool LayersCollide(int a, int b) const { return (collisionMasks_[a] & (1u << b)) != 0; }
    detail::QueryFilter Filter(std::uint32_t layerMask, QueryTriggerInteraction triggers) const;

    // [SECTION] Settings
    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(glm::vec3 gravity) { gravity_ = gravity; }
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    bool AutoSync() const { return autoSync_; }
    void SetAutoSync(bool sync) { autoSync_ = sync; }
    void IgnoreLayerCollision(int a, int b, bool ignore);

    /// Applies what AddForce/AddTorque gathered (dynamic bodies in the world) and clears it.
    void ApplyPendingForces(Rigidbody& body);

    /// The world's record of a collider or a body.
    static detail::ColliderState& State(const Collider& collider) { return *collider.state_; }
    static detail::BodyState& State(const Rigidbody& body) { return *body.state_; }

private:
    struct TriggerPair {
        Ref<Collider> a;  // the smaller id first
        Ref<Collider> b;
        friend bool operator<(const TriggerPair& x, const TriggerPair& y) {
            const auto xa = x.a.Id().Packed(), ya = y.a.Id().Packed();
            return xa != ya ? xa < ya : x.b.Id().Packed() < y.b.Id().Packed();
        }
        friend bool operator==(const TriggerPair& x, const TriggerPair& y) {
            return x.a == y.a && x.b == y.b;
        }
    };
    struct TriggerContacts;
    friend struct TriggerContacts;

    /// Returns false when the collider joined or left a body, which only a sync of every collider
    /// can follow (a body's parts are gathered in collider order).
    bool SyncCollider(Collider& collider);
    /// Syncs the colliders of the objects that changed; false when every collider must be synced.
    bool SyncChanged();
    /// Queues for this sync the colliders destroyed since the last one, with their objects'
    /// trees (they are out of the world at once).
    void QueueDestroyed();
    void QueueTree(Transform& transform);
    void SyncBody(Rigidbody& body);
    void LeaveWorld(Collider& collider);
    void RemoveBodyFromWorld(detail::BodyState& state);
    void AddBodyToWorld(Rigidbody& body);
    void RebuildCompound(detail::BodyState& state);
    void WriteBackBodies();
    /// Notes the box a static collider holds in the broadphase (before a move or removal, and
    /// after a move or addition): the dynamic bodies it overlaps are woken after the sync.
    void NoteStaticBox(const btCollisionObject& object);
    void WakeDynamicBodies();
    detail::Pose PoseInBody(const Transform& transform, const Rigidbody& body) const;

    bool RayExtent(glm::vec3 origin, glm::vec3 direction, float maxDistance, glm::vec3& unit,
                   float& length) const;

    void FindTriggerPairs();
    void DispatchTriggers();
    void SendTrigger(const TriggerPair& pair, bool exit);
    void NotifyTrigger(Collider& self, Collider& other, bool exit);
    bool IsDeparting(const Collider& collider) const;

    // Bullet's parts, in the order they must be destroyed (the world first).
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    // Live bodies by object, sorted, as of the last sync.
    struct BodyOwner {
        const GameObject* object;
        Rigidbody* body;
        friend bool operator==(const BodyOwner&, const BodyOwner&) = default;
    };
    std::vector<BodyOwner> liveBodies_;
    std::vector<BodyOwner> previousLiveBodies_;  // those of the sync before
    // The objects with colliders whose transforms changed since the last sync, and the list being
    // synced; whether the next sync must look at every collider; whether this one gathers the
    // bodies' parts (it does when it looks at every collider).
    std::vector<Ref<Transform>> changed_;
    std::vector<Ref<Transform>> syncingChanged_;
    bool syncAll_ = true;
    bool gatherParts_ = false;
    // The deferred destructions as the last sync saw them: their count and the last one.
    std::size_t seenDestroyCount_ = 0;
    ObjectId seenLastDestroy_;
    // Shapes replaced during a sync; kept until the bodies that held them are rebuilt.
    std::vector<std::unique_ptr<btCollisionShape>> retired_;

    glm::vec3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
    bool autoSync_ = true;
    bool syncing_ = false;
    // Boxes of static colliders that came, went or moved in this sync: the resting bodies that
    // touch one of them must wake, the others may sleep on.
    struct WakeBox {
        btVector3 min, max;
    };
    std::vector<WakeBox> wakeBoxes_;
    bool refilter_ = false;
    bool anyIgnoredLayers_ = false;
    std::array<std::uint32_t, 32> collisionMasks_;

    // Trigger overlaps of the last fixed step, sorted; and scratch lists reused every step.
    std::vector<TriggerPair> pairs_;
    std::vector<TriggerPair> foundPairs_;
    std::vector<TriggerPair> exits_;
    std::vector<TriggerPair> stays_;
    std::vector<Ref<Behaviour>> recipients_;
    std::vector<ObjectId> dueTargets_;

    // The shape and object of overlap queries.
    std::unique_ptr<btSphereShape> querySphere_;
    std::unique_ptr<btCollisionObject> queryObject_;
};

}  // namespace engine
