#pragma once
// The pose of a game object in its parent's space, and the tree of parents and children.
// Space is left-handed: +X right, +Y up, +Z forward; angles in degrees.
// Every change of a pose or a parent (and of the object's activity or layer) stamps the
// transform and everything under it with the current change epoch and tells the transform's
// watcher, so that a reader (the physics world) learns what changed without walking every
// object.

#include "platform/core/component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

/// Internal: hears of every change to the transforms it watches (at most once per transform in
/// each change epoch). It may not change transforms while it is told.
class TransformWatcher {
public:
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform final : public Component {
public:
    Transform() = default;

    // [SECTION] Local pose
    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position);
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);
    /// Local Euler angles in degrees, each read back in [0, 360).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale);

    // [SECTION] World pose
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    /// World scale, ignoring rotation-induced shear.
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    /// Local-to-world matrix (column-major, glm).
    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;

    /// Turns so that +Z points at the target.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
    /// Rotates by Euler angles, in local space (default) or world space.
    void Rotate(glm::vec3 degrees, bool worldSpace = false);
    void Translate(glm::vec3 offset, bool worldSpace = false);

    // [SECTION] Hierarchy
    Transform* Parent() const { return parent_; }
    /// Re-parents; keeps the world pose when `worldPositionStays`, else keeps the local one.
    /// A parent that is this transform or one of its children is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    /// A direct child by name, or a path of names split by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // [SECTION] Change tracking
    /// The change epoch of the last change to this transform's world pose or place: a move,
    /// turn, scale or re-parenting of it or of any parent, or a change of the activity or the
    /// layer of its object or of any parent's.
    std::uint64_t ChangeStamp() const { return changeStamp_; }
    /// Ends the current change epoch and returns it: from now on, a transform whose stamp is
    /// above the returned value has changed since this call, and its watcher is told again.
    /// Epochs only grow, across contexts.
    static std::uint64_t EndChangeEpoch();
    /// Internal: the one watcher told of this transform's changes (none by default).
    TransformWatcher* Watcher() const { return watcher_; }
    void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

private:
    friend class GameObject;
    friend struct LifecycleAccess;
    void DetachFromParent();
    /// Stamps this transform and everything under it with the current epoch.
    void MarkChanged();

    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changeStamp_ = 0;
    TransformWatcher* watcher_ = nullptr;
};

}  // namespace engine
