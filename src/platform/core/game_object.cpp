/*
 * Creates game objects in the current context, which owns them in creation order, and reports
 * changes of their active state to LifecycleAccess. An object is active only while it and its
 * ancestors all have their own flag set, so that result is compared before and after a change. The
 * Find functions scan the context's list from the front, so the oldest match wins.
 */
#include "platform/core/game_object.h"

#include "platform/app/log.h"
#include "platform/core/behaviour.h"
#include "platform/core/lifecycle.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    EngineContext& context = Ctx();
    std::unique_ptr<GameObject> object(new GameObject());
    GameObject* raw = object.get();
    raw->name_ = std::move(name);
    raw->creationSeq_ = context.nextCreationSeq++;
    auto transform = std::make_unique<Transform>();
    raw->transform_ = transform.get();
    transform->owner_ = raw;
    // Added directly rather than through Attach, which makes the Transform the first component, as
    // the destructor expects.
    raw->components_.push_back(std::move(transform));
    context.objects.push_back(std::move(object));
    if (parent) raw->transform_->SetParent(parent, false);
    return raw;
}

// With Transform, A and B added in that order, B is freed first, then A, then the Transform.
GameObject::~GameObject() {
    // Components go before the object; the Transform (first) goes last.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogErrorf("layer {} is out of range for '{}'", layer, name_);
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    transform_->MarkChanged();
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->Parent())
        if (!t->GetGameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // only the flag is stored and no refresh follows.
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    transform_->MarkChanged();
    OnHierarchyActiveMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive) LifecycleAccess::RefreshTree(*this, !isActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // Stored before the lifecycle call, so the component is already in the list when that runs;
    // moving the pointer leaves ref valid.
    components_.push_back(std::move(component));
    LifecycleAccess::Attach(*this, ref);
}

bool GameObject::IsComponentDestroying(const Component* component) { return component->IsDestroying(); }

GameObject* GameObject::Find(std::string_view name) {
    // Objects being destroyed stay listed until they are freed, hence the first test. The walk up
    // the parents comes last, for matching names only.
    for (const auto& go : Ctx().objects)
        if (!go->destroying_ && go->name_ == name && go->ActiveInHierarchy()) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& go : Ctx().objects)
        if (!go->destroying_ && go->tag_ == tag && go->ActiveInHierarchy()) return go.get();
    return nullptr;
}

}  // namespace engine
