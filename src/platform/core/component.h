#pragma once
// A component: a part of a game object. The object owns it; it knows its object.

#include "platform/core/object.h"
#include "platform/core/ref.h"

#include <vector>

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    /// The object this component belongs to.
    GameObject& GetGameObject() const { return *owner_; }
    /// The object's transform.
    Transform& GetTransform() const;

    /// Shortcuts to the same calls on the owning object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    /// Order of creation in the context: Start and Update run in this order.
    std::uint64_t CreationSeq() const { return creationSeq_; }

    /// True once Destroy has been asked for this component or its object.
    bool IsDestroying() const { return destroying_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend struct LifecycleAccess;
    GameObject* owner_ = nullptr;
    std::uint64_t creationSeq_ = 0;
    bool destroying_ = false;
};

}  // namespace engine
