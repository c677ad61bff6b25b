/*
 * Stores each object's pose relative to its parent and works out world values on demand by walking
 * the parent chain, with no cached world pose to keep in step. World setters convert into the
 * parent's space and store a local value. Pose and parent changes go through MarkChanged, which
 * stamps the subtree with the current epoch and tells watchers. Parent and child links mirror each
 * other, so SetParent and DetachFromParent update both sides, and the parent chain must never form
 * a loop, or these walks would not end.
 */
#include "platform/core/transform.h"

#include "platform/app/log.h"
#include "platform/core/game_object.h"
#include "platform/math/euler.h"
#include "platform/math/rotation.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace engine {
namespace {

// The current change epoch. Engine objects live on the main thread; the counter only grows, so
// stamps compare safely whichever context made them.
std::uint64_t changeEpoch = 1;

}  // namespace

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

// [SECTION] Change tracking

std::uint64_t Transform::EndChangeEpoch() {
    // Returns the epoch just closed: with the counter at 5 it returns 5, transforms changed since
    // the last call carry stamp 5, and later changes get 6.
    return changeEpoch++;
}

void Transform::MarkChanged() {
    // A transform already stamped in this epoch has its whole subtree stamped as well: a child
    // joining later is stamped by SetParent. So the walk stops there.
    if (changeStamp_ == changeEpoch) return;
    // Stamped before the watcher is called, so if the watcher moves this transform in the same
    // epoch, the nested MarkChanged returns at once instead of recursing.
    changeStamp_ = changeEpoch;
    if (watcher_) watcher_->OnTransformChanged(*this);
    for (Transform* child : children_) child->MarkChanged();
}

// [SECTION] Local pose

void Transform::SetLocalPosition(glm::vec3 position) {
    // Writing the same value neither stamps the subtree nor wakes watchers. The rotation setters
    // have no such test and mark a change each time.
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkChanged();
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = QuatFromEuler(degrees);
    MarkChanged();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkChanged();
}

// [SECTION] World pose

glm::quat Transform::Rotation() const {
    glm::quat rotation = localRotation_;
    // Each ancestor multiplies from the left, giving root * ... * parent * local, so the local
    // rotation is applied first.
    for (const Transform* p = parent_; p; p = p->parent_) rotation = p->localRotation_ * rotation;
    return rotation;
}

glm::vec3 Transform::LossyScale() const {
    glm::vec3 scale = localScale_;
    // Multiplies axis by axis and ignores rotations, so under a rotated parent with unequal scales
    // this is an approximation.
    for (const Transform* p = parent_; p; p = p->parent_) scale *= p->localScale_;
    return scale;
}

glm::vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
    // Takes the parent's rotation out of the world one: with the parent at 90 degrees about Y and
    // a wanted 120, the local rotation becomes 30.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
    MarkChanged();
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::Forward() const { return engine::Forward(Rotation()); }
glm::vec3 Transform::Right() const { return engine::Right(Rotation()); }
glm::vec3 Transform::Up() const { return engine::Up(Rotation()); }

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::toMat4(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    // Scale, then rotate, then move, then the same in the parent. With scale 2, no rotation and
    // position (1,0,0), the point (1,0,0) becomes (3,0,0).
    glm::vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    // Undoes TransformPoint in reverse order, starting from the root: the ancestors first, then
    // this position, rotation and scale. In the example there, (3 - 1) / 2 gives back 1.
    glm::vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = glm::inverse(localRotation_) * (p - localPosition_);
    // A zero scale on an axis has no inverse; that axis maps to 0.
    for (int i = 0; i < 3; ++i) p[i] = localScale_[i] != 0 ? p[i] / localScale_[i] : 0.0f;
    return p;
}

// Uses rotation alone, so neither position nor scale affects the result and the length is kept.
glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return Rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 direction = target - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left as
    // it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::Rotate(glm::vec3 degrees, bool worldSpace) {
    // Multiplied on the left the turn is about the world axes; on the right, about the object's
    // own axes.
    const glm::quat delta = QuatFromEuler(degrees);
    if (worldSpace)
        SetRotation(delta * Rotation());
    else
        SetLocalRotation(localRotation_ * delta);
}

void Transform::Translate(glm::vec3 offset, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? offset : TransformDirection(offset)));
}

// [SECTION] Hierarchy

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Refuses a link that would close a loop in the parent chain.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogErrorf("cannot parent '{}' under itself or one of its children", GetGameObject().Name());
        return;
    }
    // Activity and world pose are read while the old parent is still linked; after
    // DetachFromParent they could already differ.
    const bool wasActive = GetGameObject().ActiveInHierarchy();
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // DetachFromParent does nothing for a former root, so the change is marked here as well.
    // Within one epoch the second mark costs nothing.
    MarkChanged();
    // Otherwise the local pose is kept and the object moves with its new parent's space.
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1);
        // World scale 4 under a parent scale of 2 gives local 2. On an axis where the parent's
        // scale is 0 no local value can restore it, so the world value is stored. SetRotation has
        // just marked the change, so this direct write needs no mark of its own.
        for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
    }
    GetGameObject().OnHierarchyActiveMaybeChanged(wasActive);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The local pose is not adjusted, so on its own this call can shift the object in the world.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    MarkChanged();
}

Transform* Transform::GetChild(std::size_t index) const {
    // The index is unsigned, so a -1 passed in arrives as a huge value and is refused here too.
    if (index >= children_.size()) {
        Debug::LogErrorf("child index {} is out of range ({} children)", index, children_.size());
        return nullptr;
    }
    return children_[index];
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name is taken and the search never backs up: for "a/b" with two
        // children named "a", only the first one is searched for "b".
        for (const Transform* child : current->children_)
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and yields null, not the transform itself.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index refers to the list without this transform: moving A
    // to 1 in [A, B, C] gives [B, A, C].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Any index past the end is clamped to it, so a very large one means last.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace engine
