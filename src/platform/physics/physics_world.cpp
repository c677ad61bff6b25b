#include "platform/physics/physics_world.h"

#include "platform/app/log.h"
#include "platform/core/behaviour.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

void detail::MarkColliderSettingsChanged() {
    Ctx().Module<PhysicsWorld>().MarkSettingsChanged();
}

using detail::BodyState;
using detail::ColliderMode;
using detail::ColliderState;
using detail::Pose;
using detail::ToBt;
using detail::ToGlm;

namespace {

constexpr float kMinExtent = 1e-4f;
constexpr float kMinMass = 1e-7f;

float MaxOf(glm::vec3 v) {
    return std::max({v.x, v.y, v.z});
}

/// The Bullet shape of a collider at a world scale; `volume` gets its volume (for the centre of mass).
std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& desc, glm::vec3 scale, float& volume) {
    const glm::vec3 s = glm::abs(scale);
    switch (desc.kind) {
        case ShapeDesc::Kind::Box: {
            const glm::vec3 half = glm::max(glm::abs(desc.size) * s * 0.5f, glm::vec3(kMinExtent));
            volume = 8 * half.x * half.y * half.z;
            return std::make_unique<btBoxShape>(ToBt(half));
        }
        case ShapeDesc::Kind::Sphere: {
            const float r = std::max(std::abs(desc.radius) * MaxOf(s), kMinExtent);
            volume = 4.0f / 3.0f * kPi * r * r * r;
            return std::make_unique<btSphereShape>(r);
        }
        case ShapeDesc::Kind::Capsule: {
            const int axis = std::clamp(desc.direction, 0, 2);
            const float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float r = std::max(std::abs(desc.radius) * radial, kMinExtent);
            const float cylinder = std::max(std::abs(desc.height) * s[axis] - 2 * r, 0.0f);
            volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    volume = 0;
    return std::make_unique<btSphereShape>(kMinExtent);
}

/// The world pose of a transform, in one walk up its parents.
Pose WorldPose(const Transform& t) {
    Pose p{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    for (const Transform* q = t.Parent(); q; q = q->Parent()) {
        const glm::quat r = q->LocalRotation();
        p.position = r * (q->LocalScale() * p.position) + q->LocalPosition();
        p.rotation = r * p.rotation;
        p.scale *= q->LocalScale();
    }
    return p;
}

/// Where a shape sits: the pose's origin moved by the scaled, turned centre. A character's
/// capsule stays upright.
btTransform Placement(const Pose& pose, glm::vec3 center, bool upright) {
    const glm::vec3 origin = pose.position + pose.rotation * (pose.scale * center);
    return btTransform(upright ? btQuaternion::getIdentity() : ToBt(pose.rotation), ToBt(origin));
}

btTransform BodyTransform(const Pose& pose, glm::vec3 com) {
    return btTransform(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * com));
}

/// The share of velocity a body keeps over one step, as Bullet's damping wants it, for a drag
/// that slows by 1 / (1 + drag * step) each step.
float DampingFor(float drag, float step) {
    if (drag <= 0) return 0;
    return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

/// Keeps from the broadphase's pair list what needs contact solving: solid against solid, at least
/// one of them dynamic, on layers that collide. Triggers are tested separately each fixed step.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const Info a = Describe(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const Info b = Describe(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (!a.solid || !b.solid || (!a.dynamic && !b.dynamic)) return false;
        return world_.LayersCollide(a.layer, b.layer);
    }

private:
    struct Info {
        bool solid = false;
        bool dynamic = false;
        int layer = 0;
    };
    static Info Describe(const btCollisionObject* object) {
        switch (object->getUserIndex()) {
            case detail::kColliderObject: {
                const ColliderState& s =
                    PhysicsWorld::State(*static_cast<const Collider*>(object->getUserPointer()));
                return {!s.trigger, false, s.layer};
            }
            case detail::kBodyObject: {
                const BodyState& s =
                    PhysicsWorld::State(*static_cast<const Rigidbody*>(object->getUserPointer()));
                return {!s.parts.empty(), !s.kinematic, s.layer};
            }
            default:
                return {};
        }
    }
    const PhysicsWorld& world_;
};

}  // namespace

// [SECTION] Set-up

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      pairFilter_(std::make_unique<PairFilter>(*this)),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      querySphere_(std::make_unique<btSphereShape>(1.0f)),
      queryObject_(std::make_unique<btCollisionObject>()) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // Moved objects get their boxes updated as they move; the rest need no update every step.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(gravity_));
    collisionMasks_.fill(0xFFFFFFFFu);
    queryObject_->setCollisionShape(querySphere_.get());

    EngineContext& context = Ctx();
    context.hooks.fixedStep.emplace_back([this](float step) { FixedStep(step); });
    // The last call of a frame before deferred destruction: trigger exits for what goes now.
    context.hooks.beforeDestroy.emplace_back([this] { SendDepartingExits(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Objects go before modules, so nothing should be left; if something is, unlink it.
    for (Collider* c : colliders_) {
        if (c->state_->inWorld) world_->removeCollisionObject(c->state_->object.get());
        if (c->CreationSeq() != 0 && c->GetTransform().Watcher() == this)
            c->GetTransform().SetWatcher(nullptr);
        c->world_ = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        if (rb->state_->inWorld) world_->removeRigidBody(rb->state_->body.get());
        rb->world_ = nullptr;
    }
}

// [SECTION] Registration

void PhysicsWorld::Add(Collider& collider) {
    collider.state_ = std::make_unique<ColliderState>();
    collider.state_->index = colliders_.size();
    colliders_.push_back(&collider);
    // Not on its object yet: the next sync finds it among all.
    syncAll_ = true;
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (collider.CreationSeq() == 0) return;  // not on an object yet: synced with all at first
    changed_.emplace_back(&collider.GetTransform());
}

void PhysicsWorld::OnTransformChanged(Transform& transform) {
    changed_.emplace_back(&transform);
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderState& s = *collider.state_;
    if (s.mode == ColliderMode::BodyPart && s.body) {
        // The body's compound holds this collider's shape: rebuild it without.
        BodyState& body = *s.body->state_;
        if (body.inWorld) RemoveBodyFromWorld(body);
        std::erase(body.parts, &collider);
        std::erase(body.nextParts, &collider);
        body.partLayersStale = true;
        RebuildCompound(body);
    } else if (s.mode == ColliderMode::Own) {
        LeaveWorld(collider);
    }
    const ObjectId id = collider.GetInstanceId();
    std::erase_if(pairs_, [&](const TriggerPair& p) { return p.a.Id() == id || p.b.Id() == id; });

    Collider* last = colliders_.back();
    colliders_[s.index] = last;
    last->state_->index = s.index;
    colliders_.pop_back();
}

void PhysicsWorld::Add(Rigidbody& rb) {
    rb.state_ = std::make_unique<BodyState>();
    BodyState& s = *rb.state_;
    s.index = bodies_.size();
    s.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, s.compound.get(), btVector3(1, 1, 1));
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserIndex(detail::kBodyObject);
    s.body->setUserPointer(&rb);
    s.body->setFlags(s.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bodies_.push_back(&rb);
    syncAll_ = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    for (Collider* c : colliders_) {
        ColliderState& s = *c->state_;
        if (s.body != &rb) continue;
        if (s.mode == ColliderMode::Own) LeaveWorld(*c);
        s.mode = ColliderMode::None;
        s.body = nullptr;
    }
    std::erase_if(liveBodies_, [&](const BodyOwner& owner) { return owner.body == &rb; });
    // Its parts are now colliders of their own or of another body.
    syncAll_ = true;
    BodyState& s = *rb.state_;
    if (s.inWorld) RemoveBodyFromWorld(s);
    s.parts.clear();
    s.nextParts.clear();
    RebuildCompound(s);

    Rigidbody* last = bodies_.back();
    bodies_[s.index] = last;
    last->state_->index = s.index;
    bodies_.pop_back();
}

Rigidbody* PhysicsWorld::FindBody(const GameObject& object) const {
    if (liveBodies_.empty()) return nullptr;
    auto before = [](const BodyOwner& owner, const GameObject* go) { return owner.object < go; };
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const GameObject* go = &t->GetGameObject();
        auto it = std::lower_bound(liveBodies_.begin(), liveBodies_.end(), go, before);
        if (it != liveBodies_.end() && it->object == go) return it->body;
    }
    return nullptr;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
    switch (object->getUserIndex()) {
        case detail::kColliderObject:
            return static_cast<Collider*>(object->getUserPointer());
        case detail::kBodyObject: {
            const auto& parts = static_cast<const Rigidbody*>(object->getUserPointer())->state_->parts;
            if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < parts.size())
                return parts[childIndex];
            return parts.size() == 1 ? parts[0] : nullptr;
        }
        default:
            return nullptr;
    }
}

detail::QueryFilter PhysicsWorld::Filter(std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    detail::QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    return filter;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Debug::LogErrorf("layer pair ({}, {}) is out of range", a, b);
        return;
    }
    if (ignore) {
        collisionMasks_[a] &= ~(1u << b);
        collisionMasks_[b] &= ~(1u << a);
    } else {
        collisionMasks_[a] |= 1u << b;
        collisionMasks_[b] |= 1u << a;
    }
    anyIgnoredLayers_ = std::any_of(collisionMasks_.begin(), collisionMasks_.end(),
                                    [](std::uint32_t m) { return m != 0xFFFFFFFFu; });
    // Bullet filters a pair when it first finds it: everything goes out and back in.
    refilter_ = true;
}

// [SECTION] Sync

void PhysicsWorld::Sync() {
    if (syncing_) return;
    syncing_ = true;
    // Changes from here on are told again, into a fresh list.
    const std::uint64_t epoch = Transform::EndChangeEpoch();
    syncingChanged_.clear();
    syncingChanged_.swap(changed_);
    previousLiveBodies_.swap(liveBodies_);
    liveBodies_.clear();
    for (Rigidbody* rb : bodies_) {
        BodyState& s = *rb->state_;
        if (rb->CreationSeq() == 0) continue;  // not on an object yet
        GameObject& go = rb->GetGameObject();
        const Transform& transform = go.GetTransform();
        if (s.seenEpoch == 0 || transform.ChangeStamp() > s.seenEpoch) {
            s.live = !rb->IsDestroying() && go.ActiveInHierarchy();
            if (s.live) s.framePose = WorldPose(transform);
            s.seenEpoch = epoch;
        } else {
            // Neither its pose nor any activity above it changed since the last look.
            s.live = s.live && !rb->IsDestroying();
        }
        if (s.live) liveBodies_.push_back({&go, rb});
    }
    // A second body on one object is ignored, as the first is found.
    std::sort(liveBodies_.begin(), liveBodies_.end(), [](const BodyOwner& a, const BodyOwner& b) {
        return a.object != b.object ? a.object < b.object : a.body->CreationSeq() < b.body->CreationSeq();
    });
    // Which body a collider belongs to changes with the live bodies or with its transform's place
    // in the tree; the rest of its state with its object (told through the transforms), its
    // enabling (told by the collider), its settings (told by their fields) or its destruction.
    QueueDestroyed();
    if (refilter_ || liveBodies_ != previousLiveBodies_) syncAll_ = true;
    gatherParts_ = syncAll_ || !SyncChanged();
    if (gatherParts_) {
        syncAll_ = false;
        for (Collider* c : colliders_) SyncCollider(*c);
    }
    for (Rigidbody* rb : bodies_) SyncBody(*rb);
    gatherParts_ = false;
    retired_.clear();
    syncingChanged_.clear();
    if (!wakeBoxes_.empty()) WakeDynamicBodies();
    refilter_ = false;
    syncing_ = false;
}

Pose PhysicsWorld::PoseInBody(const Transform& transform, const Rigidbody& body) const {
    const Transform& root = body.GetTransform();
    const glm::vec3 bodyScale = body.state_->framePose.scale;
    Pose p;
    if (&transform != &root) {
        p = Pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
        for (const Transform* q = transform.Parent(); q && q != &root; q = q->Parent()) {
            const glm::quat r = q->LocalRotation();
            p.position = r * (q->LocalScale() * p.position) + q->LocalPosition();
            p.rotation = r * p.rotation;
            p.scale *= q->LocalScale();
        }
    }
    // The body frame has the body's position and rotation but not its scale.
    p.position *= bodyScale;
    p.scale *= bodyScale;
    return p;
}

void PhysicsWorld::QueueDestroyed() {
    // Destroy lists what goes at the frame's end, and the list is cleared there. An id names one
    // object only, so while the list still holds the last one seen, what follows it is new.
    const std::vector<ObjectId>& pending = Ctx().pendingDestroy;
    std::size_t from = 0;
    if (seenDestroyCount_ > 0 && seenDestroyCount_ <= pending.size() &&
        pending[seenDestroyCount_ - 1] == seenLastDestroy_)
        from = seenDestroyCount_;
    for (std::size_t i = from; i < pending.size(); ++i) {
        // A destroyed body leaves the live bodies, which makes every collider be looked at.
        Object* object = detail::ResolveObject(pending[i]);
        if (auto* go = dynamic_cast<GameObject*>(object))
            QueueTree(go->GetTransform());
        else if (auto* collider = dynamic_cast<Collider*>(object); collider && collider->CreationSeq() != 0)
            syncingChanged_.emplace_back(&collider->GetTransform());
    }
    seenDestroyCount_ = pending.size();
    seenLastDestroy_ = pending.empty() ? ObjectId{} : pending.back();
}

void PhysicsWorld::QueueTree(Transform& transform) {
    if (transform.Watcher() == this) syncingChanged_.emplace_back(&transform);
    for (Transform* child : transform.Children()) QueueTree(*child);
}

bool PhysicsWorld::SyncChanged() {
    for (const Ref<Transform>& ref : syncingChanged_) {
        const Transform* transform = ref.Get();
        if (!transform) continue;
        for (const auto& component : transform->GetGameObject().Components())
            if (auto* collider = dynamic_cast<Collider*>(component.get());
                collider && !SyncCollider(*collider))
                return false;
    }
    return true;
}

bool PhysicsWorld::SyncCollider(Collider& c) {
    ColliderState& s = *c.state_;
    if (c.CreationSeq() == 0) return true;  // not on an object yet
    if (!s.kindKnown) {
        s.kindKnown = true;
        s.character = dynamic_cast<CharacterController*>(&c) != nullptr;
        // From now on its object's changes are told.
        c.GetTransform().SetWatcher(this);
    }
    const GameObject& go = c.GetGameObject();
    const bool live = c.enabled_ && !c.IsDestroying() && go.ActiveInHierarchy();
    Rigidbody* body = live ? FindBody(go) : nullptr;
    const bool trigger = c.isTrigger && !s.character;
    const ColliderMode mode = !live                                ? ColliderMode::None
                              : (body && !trigger && !s.character) ? ColliderMode::BodyPart
                                                                   : ColliderMode::Own;
    if (mode != s.mode || (mode == ColliderMode::BodyPart && body != s.body)) {
        if (!gatherParts_ && (mode == ColliderMode::BodyPart || s.mode == ColliderMode::BodyPart))
            return false;
        if (s.mode == ColliderMode::Own) LeaveWorld(c);
        if (s.mode == ColliderMode::BodyPart && s.body) s.body->state_->dirty = true;
    }
    s.mode = mode;
    s.body = body;
    if (mode == ColliderMode::None) return true;

    const Pose pose =
        mode == ColliderMode::BodyPart ? PoseInBody(c.GetTransform(), *body) : WorldPose(c.GetTransform());
    const ShapeDesc desc = c.Shape();
    bool reAdd = refilter_;
    if (!s.shape || desc != s.shapeDesc || pose.scale != s.shapeScale) {
        // A body's compound may still point at the old shape until the body pass rebuilds it.
        if (s.shape) retired_.push_back(std::move(s.shape));
        s.shape = BuildShape(desc, pose.scale, s.volume);
        s.shapeDesc = desc;
        s.shapeScale = pose.scale;
        reAdd = true;
    }
    const int layer = go.Layer();
    if (layer != s.layer) {
        s.layer = layer;
        reAdd |= anyIgnoredLayers_;
        if (mode == ColliderMode::BodyPart) body->state_->partLayersStale = true;
    }
    const bool moving = body != nullptr || s.character;
    if (trigger != s.trigger || moving != s.moving) {
        s.trigger = trigger;
        s.moving = moving;
        reAdd = true;
    }
    const bool placed = reAdd || pose != s.pose || c.center.Get() != s.center;
    if (placed) {
        s.pose = pose;
        s.center = c.center;
        s.placement = Placement(pose, c.center, s.character);
    }

    if (mode == ColliderMode::BodyPart) {
        BodyState& bs = *body->state_;
        if (gatherParts_) bs.nextParts.push_back(&c);
        if (placed) bs.dirty = true;
        return true;
    }

    if (!s.object) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setUserIndex(detail::kColliderObject);
        s.object->setUserPointer(&c);
    }
    btCollisionObject& object = *s.object;
    if (s.inWorld && reAdd) LeaveWorld(c);
    if (placed || !s.inWorld) {
        object.setWorldTransform(s.placement);
        object.setInterpolationWorldTransform(s.placement);
    }
    if (!s.inWorld) {
        object.setCollisionShape(s.shape.get());
        int flags = object.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        flags |= s.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.setCollisionFlags(flags);
        world_->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // Moving objects stay awake so that they wake the bodies they touch; static ones sleep, so
        // that Bullet leaves their boxes alone (a move here updates them).
        object.forceActivationState(s.moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        s.inWorld = true;
        if (!s.moving && !s.trigger) NoteStaticBox(object);
    } else if (placed) {
        const bool wakes = !s.moving && !s.trigger;
        if (wakes) NoteStaticBox(object);
        world_->updateSingleAabb(&object);
        if (wakes) NoteStaticBox(object);
    }
    return true;
}

void PhysicsWorld::LeaveWorld(Collider& c) {
    ColliderState& s = *c.state_;
    if (!s.inWorld) return;
    // Bodies resting on a static collider that went must fall.
    if (!s.moving && !s.trigger) NoteStaticBox(*s.object);
    world_->removeCollisionObject(s.object.get());
    s.inWorld = false;
}

void PhysicsWorld::SyncBody(Rigidbody& rb) {
    BodyState& s = *rb.state_;
    btRigidBody& body = *s.body;
    if (!s.live) {
        if (s.inWorld) RemoveBodyFromWorld(s);
        if (!s.parts.empty()) {
            s.parts.clear();
            s.partLayersStale = true;
            RebuildCompound(s);
        }
        s.nextParts.clear();
        return;
    }
    // The parts are gathered only when every collider was synced; otherwise they stay.
    if (gatherParts_ && s.nextParts != s.parts) {
        s.parts.swap(s.nextParts);
        s.dirty = true;
        s.partLayersStale = true;
    }
    s.nextParts.clear();
    // Parts change layers often (a carried crate leaves the aim's layers): no rebuild for that.
    if (s.partLayersStale) {
        s.partLayersStale = false;
        s.partLayers = 0;
        for (const Collider* part : s.parts) s.partLayers |= 1u << part->state_->layer;
    }

    const bool kinematic = rb.kinematic_;
    const float mass = std::max(rb.mass, kMinMass);
    const int layer = rb.GetGameObject().Layer();
    bool reAdd = refilter_ || s.dirty || kinematic != s.kinematic || mass != s.mass;
    if (layer != s.layer) {
        s.layer = layer;
        reAdd |= anyIgnoredLayers_;
    }
    if (reAdd && s.inWorld) RemoveBodyFromWorld(s);
    if (s.dirty) RebuildCompound(s);

    if (s.needsPlacing || s.framePose != s.pose || !s.inWorld) {
        // A transform moved by game code places the body there (velocity is kept).
        const btTransform t = BodyTransform(s.framePose, s.com);
        body.setWorldTransform(t);
        body.setInterpolationWorldTransform(t);
        s.pose = s.framePose;
        s.needsPlacing = false;
        if (s.inWorld) {
            world_->updateSingleAabb(&body);
            if (!kinematic) body.activate(true);
        }
    }
    if (!s.inWorld) {
        s.kinematic = kinematic;
        s.mass = mass;
        int flags = body.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (kinematic) {
            body.setMassProps(0, btVector3(0, 0, 0));
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        } else {
            btVector3 inertia(mass, mass, mass);
            if (!s.parts.empty()) s.compound->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
        }
        // setMassProps marks a massless body static; a kinematic body is not.
        body.setCollisionFlags(flags);
        body.updateInertiaTensor();
        world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.activate(true);
        s.inWorld = true;
        s.gravityStale = true;
    }

    const glm::vec3 gravity = rb.useGravity && !kinematic ? gravity_ : glm::vec3(0);
    if (s.gravityStale || gravity != s.gravity) {
        s.gravityStale = false;
        s.gravity = gravity;
        body.setGravity(ToBt(gravity));
        if (!kinematic) body.activate(true);
    }
    if (rb.drag != s.drag || rb.angularDrag != s.angularDrag) {
        const float step = Ctx().time.fixedDeltaTime;
        s.drag = rb.drag;
        s.angularDrag = rb.angularDrag;
        body.setDamping(DampingFor(rb.drag, step), DampingFor(rb.angularDrag, step));
    }
    const auto c = rb.constraints;
    const glm::vec3 linear(HasAny(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                           HasAny(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                           HasAny(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1);
    const bool freeze = rb.freezeRotation;
    const glm::vec3 angular(freeze || HasAny(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                            freeze || HasAny(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                            freeze || HasAny(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1);
    if (linear != s.linearFactor || angular != s.angularFactor) {
        s.linearFactor = linear;
        s.angularFactor = angular;
        body.setLinearFactor(ToBt(linear));
        body.setAngularFactor(ToBt(angular));
        if (angular == glm::vec3(0)) body.setAngularVelocity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::RemoveBodyFromWorld(BodyState& s) {
    world_->removeRigidBody(s.body.get());
    s.inWorld = false;
}

void PhysicsWorld::RebuildCompound(BodyState& s) {
    btCompoundShape& compound = *s.compound;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // The centre of mass is the parts' volume-weighted centre, so that a box whose pivot sits at
    // its bottom still turns about its middle.
    glm::vec3 weighted(0);
    float volume = 0;
    for (const Collider* part : s.parts) {
        const ColliderState& p = *part->state_;
        weighted += ToGlm(p.placement.getOrigin()) * p.volume;
        volume += p.volume;
    }
    s.com = volume > 0 ? weighted / volume : glm::vec3(0);
    for (const Collider* part : s.parts) {
        const ColliderState& p = *part->state_;
        btTransform child = p.placement;
        child.setOrigin(child.getOrigin() - ToBt(s.com));
        compound.addChildShape(child, p.shape.get());
    }
    s.dirty = false;
    // The body's origin moved with the centre of mass: place it again at the next sync.
    s.needsPlacing = true;
}

void PhysicsWorld::NoteStaticBox(const btCollisionObject& object) {
    if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        wakeBoxes_.push_back({proxy->m_aabbMin, proxy->m_aabbMax});
}

void PhysicsWorld::WakeDynamicBodies() {
    // A body resting on a box touches it; the margin also covers boxes that only just meet.
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    for (Rigidbody* rb : bodies_) {
        BodyState& s = *rb->state_;
        if (!s.inWorld || s.kinematic) continue;
        const btBroadphaseProxy* proxy = s.body->getBroadphaseHandle();
        bool touched = proxy == nullptr;
        for (std::size_t i = 0; !touched && i < wakeBoxes_.size(); ++i) {
            const WakeBox& box = wakeBoxes_[i];
            touched =
                TestAabbAgainstAabb2(proxy->m_aabbMin - margin, proxy->m_aabbMax + margin, box.min, box.max);
        }
        if (touched) s.body->activate(true);
    }
    wakeBoxes_.clear();
}

// [SECTION] Fixed step

void PhysicsWorld::FixedStep(float step) {
    Sync();
    for (Rigidbody* rb : bodies_)
        if (rb->hasPending_) ApplyPendingForces(*rb);
    world_->stepSimulation(step, 0, step);
    WriteBackBodies();
    // Triggers and other colliders riding on bodies follow them before the overlap tests.
    Sync();
    FindTriggerPairs();
    DispatchTriggers();
}

void PhysicsWorld::ApplyPendingForces(Rigidbody& rb) {
    BodyState& s = *rb.state_;
    btRigidBody& body = *s.body;
    if (s.inWorld && !s.kinematic) {
        if (rb.pendingLinear_.force != glm::vec3(0)) body.applyCentralForce(ToBt(rb.pendingLinear_.force));
        if (rb.pendingAngular_.force != glm::vec3(0)) body.applyTorque(ToBt(rb.pendingAngular_.force));
        const btVector3 dv = ToBt(rb.pendingLinear_.impulse) * body.getInvMass() + ToBt(rb.pendingLinear_.velocityChange);
        body.setLinearVelocity(body.getLinearVelocity() + dv * body.getLinearFactor());
        if (rb.pendingAngular_.impulse != glm::vec3(0))
            body.applyTorqueImpulse(ToBt(rb.pendingAngular_.impulse));
        const btVector3 dw = ToBt(rb.pendingAngular_.velocityChange) * body.getAngularFactor();
        body.setAngularVelocity(body.getAngularVelocity() + dw);
        body.activate(true);
    }
    rb.pendingLinear_ = {};
    rb.pendingAngular_ = {};
    rb.hasPending_ = false;
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* rb : bodies_) {
        BodyState& s = *rb->state_;
        if (!s.inWorld || s.kinematic || !s.body->isActive()) continue;
        const btTransform& t = s.body->getWorldTransform();
        const glm::quat rotation = glm::normalize(ToGlm(t.getRotation()));
        Transform& transform = rb->GetTransform();
        transform.SetPosition(ToGlm(t.getOrigin()) - rotation * s.com);
        transform.SetRotation(rotation);
        // Keep what the transform reads back, so the next sync sees no move by game code.
        s.framePose = WorldPose(transform);
        s.pose = s.framePose;
    }
}

// [SECTION] Triggers

struct PhysicsWorld::TriggerContacts final : btCollisionWorld::ContactResultCallback {
    TriggerContacts(PhysicsWorld& world, Collider& trigger)
        : world(world), trigger(trigger), ts(State(trigger)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == ts.object.get()) return false;
        switch (object->getUserIndex()) {
            case detail::kColliderObject: {
                const ColliderState& s = State(*static_cast<const Collider*>(object->getUserPointer()));
                // As a common engine does: an overlap counts only when a body (or a character)
                // takes part, and never between parts of one body.
                if (!ts.moving && !s.moving) return false;
                if (ts.body && ts.body == s.body) return false;
                return world.LayersCollide(ts.layer, s.layer);
            }
            case detail::kBodyObject: {
                const auto* rb = static_cast<const Rigidbody*>(object->getUserPointer());
                return rb != ts.body && !State(*rb).parts.empty();
            }
            default:
                return false;
        }
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int,
                             int index0, const btCollisionObjectWrapper* wrapper1, int, int index1) override {
        if (point.getDistance() > 0) return 0;
        const bool first = wrapper0->getCollisionObject() == ts.object.get();
        const btCollisionObject* object = (first ? wrapper1 : wrapper0)->getCollisionObject();
        Collider* other = world.ColliderOf(object, first ? index1 : index0);
        if (!other || other == &trigger) return 0;
        if (object->getUserIndex() == detail::kBodyObject &&
            !world.LayersCollide(ts.layer, State(*other).layer))
            return 0;
        const bool triggerFirst = trigger.GetInstanceId().Packed() < other->GetInstanceId().Packed();
        world.foundPairs_.push_back(triggerFirst ? TriggerPair{&trigger, other}
                                                 : TriggerPair{other, &trigger});
        return 0;
    }

    PhysicsWorld& world;
    Collider& trigger;
    const ColliderState& ts;
};

void PhysicsWorld::FindTriggerPairs() {
    foundPairs_.clear();
    for (Collider* c : colliders_) {
        const ColliderState& s = *c->state_;
        if (s.mode != ColliderMode::Own || !s.trigger || !s.inWorld) continue;
        TriggerContacts contacts(*this, *c);
        world_->contactTest(s.object.get(), contacts);
    }
    std::sort(foundPairs_.begin(), foundPairs_.end());
    foundPairs_.erase(std::unique(foundPairs_.begin(), foundPairs_.end()), foundPairs_.end());
}

void PhysicsWorld::DispatchTriggers() {
    exits_.clear();
    std::set_difference(pairs_.begin(), pairs_.end(), foundPairs_.begin(), foundPairs_.end(),
                        std::back_inserter(exits_));
    pairs_.swap(foundPairs_);
    // Callbacks may change colliders; they run from copies of this step's lists.
    stays_.assign(pairs_.begin(), pairs_.end());
    for (const TriggerPair& pair : exits_) SendTrigger(pair, true);
    for (const TriggerPair& pair : stays_) SendTrigger(pair, false);
}

void PhysicsWorld::SendTrigger(const TriggerPair& pair, bool exit) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return;
    NotifyTrigger(*a, *b, exit);
    NotifyTrigger(*b, *a, exit);
}

void PhysicsWorld::NotifyTrigger(Collider& self, Collider& other, bool exit) {
    recipients_.clear();
    auto collect = [this](const GameObject& go) {
        for (const auto& component : go.Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
                recipients_.emplace_back(behaviour);
    };
    const GameObject& go = self.GetGameObject();
    collect(go);
    // The body's object hears about its colliders' overlaps too.
    if (Rigidbody* rb = self.state_->body; rb && &rb->GetGameObject() != &go) collect(rb->GetGameObject());
    for (std::size_t i = 0; i < recipients_.size(); ++i) {
        Behaviour* behaviour = recipients_[i].Get();
        if (!behaviour) continue;
        if (exit)
            LifecycleAccess::SendTriggerExit(*behaviour, other);
        else
            LifecycleAccess::SendTriggerStay(*behaviour, other);
    }
}

bool PhysicsWorld::IsDeparting(const Collider& collider) const {
    if (collider.IsDestroying()) return true;
    if (dueTargets_.empty()) return false;
    auto due = [this](ObjectId id) {
        return std::find(dueTargets_.begin(), dueTargets_.end(), id) != dueTargets_.end();
    };
    if (due(collider.GetInstanceId())) return true;
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
        if (due(t->GetGameObject().GetInstanceId())) return true;
    return false;
}

void PhysicsWorld::SendDepartingExits() {
    if (pairs_.empty()) return;
    // Timed destructions that fall due at this frame's end go now as well.
    const EngineContext& context = Ctx();
    dueTargets_.clear();
    for (const auto& timed : context.timedDestroy)
        if (timed.gameTime <= context.time.gameTime) dueTargets_.push_back(timed.target);
    exits_.clear();
    std::erase_if(pairs_, [this](const TriggerPair& pair) {
        const Collider* a = pair.a.Get();
        const Collider* b = pair.b.Get();
        if (!a || !b) return true;
        if (!IsDeparting(*a) && !IsDeparting(*b)) return false;
        exits_.push_back(pair);
        return true;
    });
    for (const TriggerPair& pair : exits_) SendTrigger(pair, true);
}

}  // namespace engine
