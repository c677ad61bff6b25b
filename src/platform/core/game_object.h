#pragma once
// A game object: a name, a tag, a layer, an active flag, a Transform and components.
// Its scene owns it; components are owned by it. Created through GameObject::Create,
// Instantiate or a scene builder; freed only at the end of a frame after Destroy.

#include "platform/core/component.h"
#include "platform/core/context.h"
#include "platform/core/transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;

class GameObject final : public Object {
public:
    /// Creates an active, empty object (with its Transform) in the current scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    /// Sets the layer (0 to 31); an index out of range is refused and logged.
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    /// Active and all parents active.
    bool ActiveInHierarchy() const;
    /// Activates or deactivates; behaviours get OnEnable/OnDisable and deactivation ends
    /// their routines (their delayed calls go on).
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    /// True once Destroy has been asked for (the object is freed at the end of the frame).
    bool IsDestroying() const { return destroying_; }

    // [SECTION] Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) found.push_back(t);
        return found;
    }
    /// This object's component, else the nearest parent's (active objects only unless asked).
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->Parent()) {
            const GameObject& go = t->GetGameObject();
            if (!includeInactive && !go.ActiveInHierarchy()) continue;
            if (T* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// This object's component, else the first found depth-first among its children.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : transform_->Children())
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // [SECTION] Finding objects in the loaded scenes
    /// The first active object with that name, or null.
    static GameObject* Find(std::string_view name);
    /// The first active object with that tag, or null.
    static GameObject* FindWithTag(std::string_view tag);

    /// Internal: called by Transform when re-parenting may change active-in-hierarchy.
    void OnHierarchyActiveMaybeChanged(bool wasActive);

private:
    friend struct LifecycleAccess;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component);
    static bool IsComponentDestroying(const Component* component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (const Transform* child : transform_->Children())
            child->GetGameObject().CollectInChildren<T>(found, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool keptAcrossLoads_ = false;
    std::uint64_t creationSeq_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
