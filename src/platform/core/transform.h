#pragma once
// The pose of a game object in its parent's space, and the tree of parents and children.
// Space is left-handed: +X right, +Y up, +Z forward; angles in degrees.

#include "platform/core/component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace engine {

class Transform final : public Component {
public:
    Transform() = default;

    // [SECTION] Local pose
    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position) { localPosition_ = position; }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);
    /// Local Euler angles in degrees, each read back in [0, 360).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale) { localScale_ = scale; }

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

private:
    friend class GameObject;
    friend struct LifecycleAccess;
    void DetachFromParent();

    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
