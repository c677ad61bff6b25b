// PhysicsWorld's queries: ray casts, sphere casts, overlaps, collider bounds and the character
// controller's collide-and-slide.

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace engine {

using detail::BodyState;
using detail::ColliderMode;
using detail::ColliderState;
using detail::ToBt;
using detail::ToGlm;

namespace {

// Upper limit on sweeps per move. Motion still left after the fourth contact is dropped, which
// bounds the cost in a tight corner.
constexpr int kSlideIterations = 4;
// Each round resolves one contact, so a capsule stuck in several colliders may need more than one.
constexpr int kDepenetrationIterations = 4;

// Vectors too short to have a usable direction give zero instead of dividing by almost nothing, so
// callers never get NaN from a zero normal.
glm::vec3 SafeNormalize(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : glm::vec3(0);
}

/// The Bullet objects and child shapes a query sees: a layer mask and the trigger rule.
struct QueryView {
    // Held by reference: a view is made on the stack for one query and must not outlive it.
    const PhysicsWorld& world;
    detail::QueryFilter filter;

    // The coarse test, made per Bullet object before any shape is tested. The user index tells
    // which type the untyped user pointer holds, so it has to be checked before the cast.
    bool Accepts(const btCollisionObject* object) const {
        switch (object->getUserIndex()) {
            case detail::kColliderObject: {
                const ColliderState& s =
                    PhysicsWorld::State(*static_cast<const Collider*>(object->getUserPointer()));
                return (filter.layerMask & (1u << s.layer)) != 0 && (filter.hitTriggers || !s.trigger);
            }
            // A body is one Bullet object whose parts may lie on different layers, so it passes if
            // any part's layer is in the mask. With parts on layers 3 and 5, partLayers is 8 + 32
            // = 40; a mask of 8 lets the body through, and Resolve then turns down the part on
            // layer 5.
            case detail::kBodyObject:
                return (filter.layerMask &
                        PhysicsWorld::State(*static_cast<const Rigidbody*>(object->getUserPointer()))
                            .partLayers) != 0;
            default:
                return false;
        }
    }
    // The fine test, made per hit: finds the collider behind the child shape and checks its own
    // layer. Null tells the callback to ignore the hit, so something behind it can still be found.
    Collider* Resolve(const btCollisionObject* object, int childIndex) const {
        Collider* c = world.ColliderOf(object, childIndex);
        return c && (filter.layerMask & (1u << PhysicsWorld::State(*c).layer)) != 0 ? c : nullptr;
    }
};

/// What a character controller bumps into: solid colliders on layers that collide with its own,
/// outside its own object tree (what it carries).
struct CharacterView {
    const PhysicsWorld& world;
    const Transform& root;
    const btCollisionObject* self;
    int layer;

    bool Accepts(const btCollisionObject* object) const {
        // The sweep starts where the controller's own capsule stands, so without this test it
        // would meet itself at once.
        if (object == self) return false;
        switch (object->getUserIndex()) {
            case detail::kColliderObject: {
                const auto& c = *static_cast<const Collider*>(object->getUserPointer());
                const ColliderState& s = PhysicsWorld::State(c);
                return !s.trigger && world.LayersCollide(layer, s.layer) &&
                       !c.GetTransform().IsChildOf(&root);
            }
            case detail::kBodyObject: {
                const auto& rb = *static_cast<const Rigidbody*>(object->getUserPointer());
                // No layer is checked here, as the parts may differ; Resolve does that for the
                // part actually met. A body without parts has nothing to bump into.
                return !PhysicsWorld::State(rb).parts.empty() && !rb.GetTransform().IsChildOf(&root);
            }
            default:
                return false;
        }
    }
    // Repeats the tree test per part, because a part under the controller's object can belong to a
    // body that sits higher up and so passed Accepts.
    Collider* Resolve(const btCollisionObject* object, int childIndex) const {
        Collider* c = world.ColliderOf(object, childIndex);
        if (!c || !world.LayersCollide(layer, PhysicsWorld::State(*c).layer)) return nullptr;
        return c->GetTransform().IsChildOf(&root) ? nullptr : c;
    }
};

// For a compound shape Bullet puts the child's index in m_triangleIndex. Without shape info there
// is no child, which is passed on as -1.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Bullet's default ray test against convex shapes is off by up to a centimetre; the GJK cast
// is exact on faces. It reports a ray that starts inside a convex shape (a capsule, say: the
// camera inside the player's body) as a hit at the very start; such a shape is not hit.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

bool StartsInside(const btCollisionWorld::LocalRayResult& result) {
    return result.m_hitFraction <= 0;
}

// Keeps the nearest accepted hit. Bullet may report hits in any order and takes the returned
// fraction as the new limit, so each accepted hit shortens the rest of the search.
struct ClosestRay final : btCollisionWorld::RayResultCallback {
    explicit ClosestRay(const QueryView& view) : view(view) { m_flags = kRayFlags; }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return view.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Fractions run from 0 at the origin to 1 at the end point. After a hit at 0.5, one at 0.3
        // replaces it, while a second one at 0.3 does not: on a tie the first reported stays.
        if (result.m_hitFraction >= m_closestHitFraction || StartsInside(result)) return m_closestHitFraction;
        Collider* c = view.Resolve(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        // Returning the old limit leaves the ray at its length, so a filtered part does not hide
        // what lies behind it.
        if (!c) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = c;
        // A local normal is turned by the object's rotation alone; a direction must not pick up
        // the object's position.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    const QueryView& view;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
};

// Collects every accepted hit. Unlike ClosestRay it leaves m_closestHitFraction at its starting
// value, so a near hit does not cut off farther ones. The hits are appended in Bullet's order, and
// RaycastAll sorts them afterwards.
struct AllRays final : btCollisionWorld::RayResultCallback {
    AllRays(const QueryView& view, std::vector<RaycastHit>& hits, glm::vec3 from, glm::vec3 to)
        : view(view), hits(hits), from(from), to(to) {
        m_flags = kRayFlags;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return view.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (StartsInside(result)) return m_closestHitFraction;
        Collider* c = view.Resolve(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        if (!c) return m_closestHitFraction;
        m_collisionObject = result.m_collisionObject;
        const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                               : result.m_collisionObject->getWorldTransform().getBasis() *
                                                     result.m_hitNormalLocal;
        RaycastHit& hit = hits.emplace_back();
        hit.collider = c;
        hit.rigidbody = PhysicsWorld::State(*c).body;
        // The fraction is a share of the whole segment: on a ray 20 long, 0.25 gives a point and a
        // distance 5 from the origin.
        hit.point = from + (to - from) * result.m_hitFraction;
        hit.normal = SafeNormalize(ToGlm(n));
        hit.distance = glm::length(to - from) * result.m_hitFraction;
        return m_closestHitFraction;
    }

    const QueryView& view;
    std::vector<RaycastHit>& hits;
    glm::vec3 from;
    glm::vec3 to;
};

// The sweep counterpart of ClosestRay. View is QueryView for sphere casts and CharacterView for
// character moves; it has to offer Accepts for Bullet objects and Resolve for their child shapes.
template <class View>
struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
    explicit ClosestSweep(const View& view) : view(view) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return view.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Only a strictly nearer contact replaces the one held, so the normal, point and collider
        // always come from the same hit.
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        Collider* c = view.Resolve(result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
        if (!c) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        collider = c;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        point = result.m_hitPointLocal;  // Bullet gives the contact point in world space
        return m_closestHitFraction;
    }

    const View& view;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

/// The colliders touching a query object (each once).
struct Overlaps final : btCollisionWorld::ContactResultCallback {
    Overlaps(const QueryView& view, const btCollisionObject* query, std::vector<Collider*>& out)
        : view(view), query(query), out(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != query && view.Accepts(object);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* wrapper0, int, int index0,
                             const btCollisionObjectWrapper* wrapper1, int, int index1) override {
        // The query object can be on either side of the pair, so the other side is picked along
        // with the child index that belongs to it.
        const bool first = wrapper0->getCollisionObject() == query;
        Collider* c =
            view.Resolve((first ? wrapper1 : wrapper0)->getCollisionObject(), first ? index1 : index0);
        // One collider can yield several contact points, and a body several parts; the search
        // keeps each collider once while still listing different parts of one body.
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return 0;
    }

    const QueryView& view;
    const btCollisionObject* query;
    std::vector<Collider*>& out;
};

/// The deepest contact of a character's capsule and which way pushes it out.
struct Penetration final : btCollisionWorld::ContactResultCallback {
    // Depth starts at 0 and contact distances are negative inside a shape, so mere touching leaves
    // depth and direction at zero.
    explicit Penetration(const CharacterView& view) : view(view) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return view.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int,
                             int index0, const btCollisionObjectWrapper* wrapper1, int, int index1) override {
        const bool first = wrapper0->getCollisionObject() == view.self;
        // A contact with a part the controller passes through must not push it, so it is dropped
        // before depth is compared.
        if (!view.Resolve((first ? wrapper1 : wrapper0)->getCollisionObject(), first ? index1 : index0))
            return 0;
        // The most negative distance wins: of -0.02, -0.05 and -0.03, the contact at -0.05 is
        // kept.
        if (point.getDistance() < depth) {
            depth = point.getDistance();
            // The normal on B points from B towards A.
            direction = first ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0;
    }

    const CharacterView& view;
    btScalar depth = 0;
    btVector3 direction{0, 0, 0};
};

}  // namespace

// [SECTION] Rays

bool PhysicsWorld::RayExtent(glm::vec3 origin, glm::vec3 direction, float maxDistance, glm::vec3& unit,
                             float& length) const {
    // Turns a direction of any length and a possibly infinite distance into a unit vector and a
    // finite length. Both outputs are written only when it returns true, so callers must stop on
    // false.
    const float directionLength = glm::length(direction);
    // Written as negated comparisons so that NaN is refused too, along with zero or negative
    // distances and a zero direction.
    if (!(maxDistance > 0) || !(directionLength > 1e-12f)) return false;
    unit = direction / directionLength;
    // An endless ray is cut where it leaves every collider's box: Bullet wants an end point.
    btVector3 min, max;
    broadphase_->getBroadphaseAabb(min, max);
    const glm::vec3 center = ToGlm((min + max) * 0.5f);
    // Distance to the centre of the box around everything, plus half its diagonal, plus 1 to
    // spare. For a box from -10 to 10 on each axis and an origin 30 from its centre, that is 30 +
    // 17.32 + 1 = 48.32, which then replaces an infinite maxDistance.
    const float reach = glm::length(origin - center) + glm::length(ToGlm(max - min)) * 0.5f + 1.0f;
    length = std::min(maxDistance, reach);
    return true;
}

// Casts one segment and reports the nearest accepted collider. On a miss, `hit` is left as the
// caller had it.
bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                           detail::QueryFilter filter, RaycastHit* hit) {
    glm::vec3 unit;
    float length;
    if (!RayExtent(origin, direction, maxDistance, unit, length)) return false;
    const glm::vec3 to = origin + unit * length;
    const QueryView view{*this, filter};
    ClosestRay ray(view);
    world_->rayTest(ToBt(origin), ToBt(to), ray);
    if (!ray.collider) return false;
    if (hit) {
        hit->collider = ray.collider;
        hit->rigidbody = State(*ray.collider).body;
        // The fraction refers to the segment actually cast, so it is scaled by the cut length and
        // not by maxDistance, which may be infinite.
        hit->distance = length * ray.m_closestHitFraction;
        hit->point = origin + unit * hit->distance;
        hit->normal = SafeNormalize(ToGlm(ray.normal));
    }
    return true;
}

int PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                             detail::QueryFilter filter, std::vector<RaycastHit>& hits) {
    // Cleared before the first early return, so a ray that cannot be cast does not leave the hits
    // of an earlier call in a reused list.
    hits.clear();
    glm::vec3 unit;
    float length;
    if (!RayExtent(origin, direction, maxDistance, unit, length)) return 0;
    const glm::vec3 to = origin + unit * length;
    const QueryView view{*this, filter};
    AllRays rays(view, hits, origin, to);
    world_->rayTest(ToBt(origin), ToBt(to), rays);
    // Hits with equal distances come out in no particular order, since std::sort is not stable.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(hits.size());
}

// [SECTION] Shapes

bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                              detail::QueryFilter filter, RaycastHit* hit) {
    glm::vec3 unit;
    float length;
    if (!RayExtent(origin, direction, maxDistance, unit, length)) return false;
    // The sphere is shared by the queries of this world, so its radius is set anew before each
    // use. The lower limit keeps a zero or negative radius a valid shape.
    querySphere_->setUnscaledRadius(std::max(radius, 1e-4f));
    const QueryView view{*this, filter};
    ClosestSweep<QueryView> sweep(view);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
    world_->convexSweepTest(querySphere_.get(), from, to, sweep);
    if (!sweep.collider) return false;
    if (hit) {
        hit->collider = sweep.collider;
        hit->rigidbody = State(*sweep.collider).body;
        // How far the sphere's centre travels, not how far the contact point is: a sphere of
        // radius 0.5 sent straight at a wall 3 away gives about 2.5.
        hit->distance = length * sweep.m_closestHitFraction;
        hit->point = ToGlm(sweep.point);
        hit->normal = SafeNormalize(ToGlm(sweep.normal));
    }
    return true;
}

// Places the shared query object and lets Bullet test it for contacts. Shape and transform both
// have to be set before contactTest, as they still hold the values of an earlier query.
void PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, detail::QueryFilter filter,
                                 std::vector<Collider*>& out) {
    out.clear();
    querySphere_->setUnscaledRadius(std::max(radius, 1e-4f));
    queryObject_->setCollisionShape(querySphere_.get());
    queryObject_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    const QueryView view{*this, filter};
    Overlaps overlaps(view, queryObject_.get(), out);
    world_->contactTest(queryObject_.get(), overlaps);
}

void PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                              detail::QueryFilter filter, std::vector<Collider*>& out) {
    out.clear();
    // A box shape keeps its collision margin inside its half extents, so a small box needs a
    // margin no larger than its thinnest half.
    const glm::vec3 half = glm::max(halfExtents, glm::vec3(1e-4f));
    btBoxShape box(ToBt(half));
    box.setMargin(std::min(box.getMargin(), std::min({half.x, half.y, half.z})));
    queryObject_->setCollisionShape(&box);
    queryObject_->setWorldTransform(btTransform(ToBt(orientation), ToBt(center)));
    const QueryView view{*this, filter};
    Overlaps overlaps(view, queryObject_.get(), out);
    world_->contactTest(queryObject_.get(), overlaps);
    // The box lives on this function's stack, so the shared object must let go of it before
    // returning or it would keep a dangling pointer.
    queryObject_->setCollisionShape(querySphere_.get());
}

// Measures the shape where the physics world has it, which differs by mode: a collider with its
// own Bullet object uses that object's transform, a body part goes through its body. Anything out
// of the world gives the all-zero box.
Bounds PhysicsWorld::BoundsOf(const Collider& collider) {
    PrepareQuery();
    const ColliderState& s = State(collider);
    btTransform placement;
    if (s.mode == ColliderMode::Own && s.inWorld) {
        placement = s.object->getWorldTransform();
    } else if (s.mode == ColliderMode::BodyPart && s.body && State(*s.body).inWorld) {
        const BodyState& body = State(*s.body);
        btTransform child = s.placement;
        // The Bullet body's origin is its centre of mass, so the part's offset is shifted to
        // match. With a part at (0, 2, 0) and a centre of mass at (0, 0.5, 0), the part sits at
        // (0, 1.5, 0) from the body's origin.
        child.setOrigin(child.getOrigin() - ToBt(body.com));
        placement = body.body->getWorldTransform() * child;
    } else {
        return Bounds{};
    }
    btVector3 min, max;
    s.shape->getAabb(placement, min, max);
    return Bounds::FromMinMax(ToGlm(min), ToGlm(max));
}

// [SECTION] Character controller

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& controller, glm::vec3 motion,
                                           glm::vec3& moved) {
    // Set before the early return, so a controller out of the world reports no displacement and
    // Move turns that into zero velocity.
    moved = glm::vec3(0);
    PrepareQuery();
    // Its own place at least, even when queries do not sync.
    SyncCollider(controller);
    ColliderState& s = State(controller);
    if (s.mode != ColliderMode::Own || !s.inWorld) return CollisionFlags::None;

    // The cast relies on CharacterController::Shape always describing a capsule; another kind
    // there would make it invalid.
    const auto* capsule = static_cast<const btCapsuleShape*>(s.shape.get());
    // Measured from the centre to the middle of a cap, without the radius: an unscaled capsule of
    // height 2 and radius 0.5 has 0.5.
    const float halfHeight = capsule->getHalfHeight();
    const float skin = std::max(controller.skinWidth, 1e-4f);
    const CharacterView view{*this, controller.GetTransform(), s.object.get(), s.layer};
    const glm::vec3 start = ToGlm(s.placement.getOrigin());
    glm::vec3 position = start;

    // Out of whatever it was left inside (a wall placed on it, a body pushed into it).
    btCollisionObject& object = *s.object;
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        // contactTest reads the object's own transform, so each trial position is written to it
        // first.
        object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
        Penetration penetration(view);
        world_->contactTest(&object, penetration);
        if (penetration.depth > -1e-4f) break;
        // Pushes out by the depth plus half a skin: a depth of -0.05 with a skin of 0.01 moves it
        // 0.055. Only the deepest contact is resolved, and the next round checks whether the push
        // led into another.
        position += ToGlm(penetration.direction) * (-penetration.depth + skin * 0.5f);
    }
    // Puts the object back after the trials. The sweeps below take their start from `position`,
    // and the world learns the final place from SyncCollider.
    object.setWorldTransform(s.placement);

    // Collide and slide: go as far as the way is free but a skin short of what is met (looking a
    // skin further, so that resting on a surface counts as touching it), then carry on with what
    // is left of the motion along that surface.
    CollisionFlags flags = CollisionFlags::None;
    glm::vec3 remaining = motion;
    // Stops once less than a millionth of a unit is left. A zero motion makes no sweep at all, so
    // it returns no contact flags even when standing on something.
    for (int i = 0; i < kSlideIterations && glm::dot(remaining, remaining) > 1e-12f; ++i) {
        const float length = glm::length(remaining);
        const glm::vec3 unit = remaining / length;
        ClosestSweep<CharacterView> sweep(view);
        const btTransform from(btQuaternion::getIdentity(), ToBt(position));
        const btTransform to(btQuaternion::getIdentity(), ToBt(position + unit * (length + skin)));
        world_->convexSweepTest(capsule, from, to, sweep);
        if (!sweep.collider) {
            position += remaining;
            break;
        }
        const float reach = (length + skin) * sweep.m_closestHitFraction;
        const glm::vec3 atContact = position + unit * reach;
        // With a motion of 0.1, a skin of 0.01 and contact halfway along the 0.11 sweep, reach is
        // 0.055 and travel 0.045. Contact nearer than the skin gives 0, so the capsule is not
        // moved backwards.
        const float travel = std::clamp(reach - skin, 0.0f, length);
        position += unit * travel;

        const float contactY = sweep.point.y();
        // Compares the contact's height with the middles of the two caps, so a touch on the lower
        // cap counts as Below, slopes included. For a centre at y 1 and a half height of 0.5, that
        // means up to 0.501 is Below, from 1.499 is Above, and between them is Sides. Below is
        // tested first and wins if both fit.
        if (contactY <= atContact.y - halfHeight + 1e-3f)
            flags = flags | CollisionFlags::Below;
        else if (contactY >= atContact.y + halfHeight - 1e-3f)
            flags = flags | CollisionFlags::Above;
        else
            flags = flags | CollisionFlags::Sides;

        const glm::vec3 normal = SafeNormalize(ToGlm(sweep.normal));
        glm::vec3 rest = remaining - unit * travel;
        const float into = glm::dot(rest, normal);
        // Takes out only the part that runs into the surface: a rest of (0.3, -0.1, 0) on a floor
        // with normal (0, 1, 0) becomes (0.3, 0, 0). A rest already leading away is kept whole.
        if (into < 0) rest -= normal * into;
        remaining = rest;
    }

    // Measured from the place before the push out of overlaps, so the result can be nonzero even
    // for a zero motion.
    moved = position - start;
    if (moved != glm::vec3(0)) {
        Transform& transform = controller.GetTransform();
        // The displacement is added instead of setting `position`, which is the capsule's centre
        // and may be offset from the object's origin.
        transform.SetPosition(transform.Position() + moved);
        // Brings the capsule's place in the world up to date at once, so later queries find it
        // there even when they do not sync.
        SyncCollider(controller);
    }
    return flags;
}

}  // namespace engine
