/*
 * Drives behaviours from attachment to destruction. Attach refreshes a behaviour at once, or
 * queues it for FlushPendingAwake while a build is open; Refresh sends Awake and OnEnable and
 * queues the Start; RunStarts sends that and enters the behaviour in the lists that RunUpdates
 * walks. Destruction takes two steps: RequestDestroy marks and queues, and FlushDestroy sends the
 * last callbacks and frees. The queues hold handles or ids resolved at use, but the update lists
 * hold raw pointers, so FlushDestroy must clear those before it frees anything.
 */
#include "platform/core/lifecycle.h"

#include "platform/app/log.h"
#include "platform/core/behaviour.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

void LogCallbackError(std::string_view what, const char* message) {
    Debug::LogErrorf("{} failed: {}", what, message);
}

// [SECTION] Awake, OnEnable, OnDisable

void LifecycleAccess::Refresh(Behaviour& b) {
    // During a build this returns early, so activation or parenting changes made by the builder
    // send no callbacks before FlushPendingAwake.
    if (b.pendingAwake_ || b.destroying_) return;
    GameObject& go = b.GetGameObject();
    if (go.ActiveInHierarchy() && !b.awoken_) {
        // Set before the call, so that a Refresh triggered from inside Awake cannot run Awake
        // again.
        b.awoken_ = true;
        SafeCallback("Awake", [&] { b.Awake(); });
    }
    // Worked out after Awake, which may itself disable the behaviour, deactivate the object or
    // request destruction; OnEnable is then not sent.
    const bool live = b.enabled_ && go.ActiveInHierarchy() && !b.destroying_;
    if (live && !b.enableSignalled_) {
        b.enableSignalled_ = true;
        SafeCallback("OnEnable", [&] { b.OnEnable(); });
        // A behaviour that has started is not queued again when it is re-enabled, and one already
        // waiting keeps its single entry.
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            Ctx().startQueue.emplace_back(&b);
        }
    } else if (!live && b.enableSignalled_) {
        b.enableSignalled_ = false;
        SafeCallback("OnDisable", [&] { b.OnDisable(); });
    }
}

// Works in two passes: it first collects the whole tree, parents before children, and only then
// sends callbacks, so changes they make to the hierarchy do not disturb the walk.
void LifecycleAccess::RefreshTree(GameObject& object, bool deactivating) {
    // Handles, because a callback may destroy or re-parent what comes next.
    std::vector<Ref<Behaviour>> behaviours;
    std::vector<Ref<GameObject>> pending{&object};
    while (!pending.empty()) {
        GameObject* go = pending.back().Get();
        pending.pop_back();
        if (!go) continue;
        for (const auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
        const auto& children = go->GetTransform().Children();
        // Pushed in reverse because the stack pops the last entry first; children A, B, C are then
        // visited as A, B, C.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.emplace_back(&(*it)->GetGameObject());
    }
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        Refresh(*b);
        // Routines stop when the object goes inactive, not when just the behaviour is disabled.
        // The state is read again because a callback may have reactivated the object.
        if (deactivating && !b->GetGameObject().ActiveInHierarchy()) Ctx().scheduler.StopAllRoutines(b->GetInstanceId());
    }
}

void LifecycleAccess::FlushPendingAwake(EngineContext& context) {
    // Awake and OnEnable of a build may build more (instantiate): keep going until none is left.
    while (!context.pendingAwake.empty()) {
        auto batch = std::move(context.pendingAwake);
        context.pendingAwake.clear();
        // All flags of the batch are cleared before the first callback. Otherwise an Awake that
        // activates a later behaviour of the batch would have its Refresh turned away.
        for (auto& ref : batch)
            if (Behaviour* b = ref.Get()) b->pendingAwake_ = false;
        for (auto& ref : batch)
            if (Behaviour* b = ref.Get()) Refresh(*b);
    }
}

void LifecycleAccess::Attach(GameObject& object, Component& component) {
    EngineContext& context = Ctx();
    component.owner_ = &object;
    // The sequence number fixes the order of Start, Update and LateUpdate, whatever order
    // behaviours are enabled in.
    component.creationSeq_ = context.nextCreationSeq++;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (context.buildDepth > 0) {
            b->pendingAwake_ = true;
            context.pendingAwake.emplace_back(b);
        } else {
            Refresh(*b);
        }
    }
}

// [SECTION] Start, Update, LateUpdate

namespace {

// Keeps the list sorted by creation number. The newest behaviour is simply appended; an older one
// that starts late is placed by binary search, so 7 goes between 5 and 9.
void InsertByCreation(std::vector<Behaviour*>& list, Behaviour* b) {
    auto before = [](const Behaviour* x, const Behaviour* y) { return x->CreationSeq() < y->CreationSeq(); };
    if (list.empty() || before(list.back(), b))
        list.push_back(b);
    else
        list.insert(std::upper_bound(list.begin(), list.end(), b, before), b);
}

}  // namespace

void LifecycleAccess::RunStarts(EngineContext& context) {
    if (context.startQueue.empty()) return;
    // Taking the queue away first means that behaviours enabled by a Start call wait for the next
    // RunStarts.
    auto queue = std::move(context.startQueue);
    context.startQueue.clear();
    std::vector<Behaviour*> ready;
    for (auto& ref : queue)
        if (Behaviour* b = ref.Get()) {
            b->startQueued_ = false;
            ready.push_back(b);
        }
    std::sort(ready.begin(), ready.end(),
              [](const Behaviour* x, const Behaviour* y) { return x->CreationSeq() < y->CreationSeq(); });
    // Re-resolve by handle before each call: an earlier Start may not destroy (that is deferred),
    // but it may disable a later behaviour.
    std::vector<Ref<Behaviour>> refs(ready.begin(), ready.end());
    for (auto& ref : refs) {
        Behaviour* b = ref.Get();
        // One disabled since it was queued is passed over. Its startQueued_ is already false, so
        // its next OnEnable queues it again.
        if (!b || b->started_ || !b->IsActiveAndEnabled()) continue;
        b->started_ = true;
        SafeCallback("Start", [&] { b->Start(); });
        // A behaviour enters both lists once, after its Start. The flag stays set when RunUpdates
        // drops it from a list, so it is not inserted again.
        if (!b->inUpdateList_) {
            b->inUpdateList_ = true;
            InsertByCreation(context.updateList, b);
            InsertByCreation(context.lateUpdateList, b);
        }
    }
}

void LifecycleAccess::RunUpdates(EngineContext& context, bool late) {
    std::vector<Behaviour*>& list = late ? context.lateUpdateList : context.updateList;
    bool dropped = false;
    // The count is fixed up front, so entries appended by a callback are left for the next pass.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (!b->IsActiveAndEnabled()) continue;
        if (late) {
            SafeCallback("LateUpdate", [&] { b->LateUpdate(); });
            dropped |= !b->hasLateUpdate_;
        } else {
            SafeCallback("Update", [&] { b->Update(); });
            dropped |= !b->hasUpdate_;
        }
    }
    // Removal waits until the loop is over, since erasing inside it would shift entries not yet
    // visited.
    if (dropped) {
        if (late)
            std::erase_if(list, [](const Behaviour* b) { return !b->hasLateUpdate_; });
        else
            std::erase_if(list, [](const Behaviour* b) { return !b->hasUpdate_; });
    }
}

void LifecycleAccess::SendApplicationPause(EngineContext& context, bool paused) {
    // Receivers are collected before any call, because a callback may create objects and so change
    // the containers being walked. Each is then checked again, as an earlier callback may have
    // disabled it.
    std::vector<Ref<Behaviour>> live;
    for (const auto& go : context.objects)
        for (const auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enableSignalled_) live.emplace_back(b);
    for (auto& ref : live)
        if (Behaviour* b = ref.Get(); b && b->IsActiveAndEnabled())
            SafeCallback("OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void LifecycleAccess::SendPointerDown(Behaviour& b) {
    if (b.IsActiveAndEnabled()) SafeCallback("OnPointerDown", [&] { b.OnPointerDown(); });
}

void LifecycleAccess::SendTriggerStay(Behaviour& b, Collider& other) {
    if (b.IsActiveAndEnabled()) SafeCallback("OnTriggerStay", [&] { b.OnTriggerStay(other); });
}

void LifecycleAccess::SendTriggerExit(Behaviour& b, Collider& other) {
    if (b.IsActiveAndEnabled()) SafeCallback("OnTriggerExit", [&] { b.OnTriggerExit(other); });
}

// [SECTION] Destruction

void LifecycleAccess::RequestDestroy(GameObject& object) {
    // Marks the whole tree at once but queues only its root, since FlushDestroy walks down from
    // there again. An object already marked is in the queue itself or through a parent.
    if (object.destroying_) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->destroying_ = true;
        for (const auto& c : go->components_) {
            c->destroying_ = true;
            Ctx().scheduler.DropOwner(c->GetInstanceId());
        }
        for (Transform* child : go->GetTransform().Children()) stack.push_back(&child->GetGameObject());
    }
    Ctx().pendingDestroy.push_back(object.GetInstanceId());
}

void LifecycleAccess::RequestDestroy(Component& component) {
    if (component.destroying_) return;
    // The tree walks here reach children through each object's transform, so it must last as long
    // as the object.
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("a Transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    component.destroying_ = true;
    Ctx().scheduler.DropOwner(component.GetInstanceId());
    Ctx().pendingDestroy.push_back(component.GetInstanceId());
}

namespace {

void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectTree(child->GetGameObject(), out);
}

}  // namespace

void LifecycleAccess::FlushDestroy(EngineContext& context) {
    const double now = context.time.gameTime;
    if (!context.timedDestroy.empty()) {
        // An entry is due once game time reaches it: a delay of 2 requested at time 10 fires at
        // the first flush at 12 or later. Ids whose target has since gone resolve to null and are
        // skipped.
        std::vector<ObjectId> due;
        std::erase_if(context.timedDestroy, [&](const EngineContext::TimedDestroy& t) {
            if (t.gameTime > now) return false;
            due.push_back(t.target);
            return true;
        });
        for (ObjectId id : due) {
            Object* o = detail::ResolveObject(id);
            if (auto* go = dynamic_cast<GameObject*>(o))
                RequestDestroy(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                RequestDestroy(*c);
        }
    }

    // OnDisable/OnDestroy may destroy more: repeat until nothing is pending.
    while (!context.pendingDestroy.empty()) {
        auto batch = std::move(context.pendingDestroy);
        context.pendingDestroy.clear();

        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        for (ObjectId id : batch) {
            Object* o = detail::ResolveObject(id);
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                CollectTree(*go, objects);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                components.push_back(c);
            }
        }
        // Destroying a child and then its parent collects the child twice. Sorting by address
        // brings duplicates together for unique, so the callbacks below follow addresses, not the
        // hierarchy.
        std::sort(objects.begin(), objects.end());
        objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
        std::unordered_set<const GameObject*> goneObjects(objects.begin(), objects.end());
        // A component whose object goes in this batch goes with it.
        std::erase_if(components, [&](const Component* c) { return goneObjects.contains(c->owner_); });
        std::sort(components.begin(), components.end());
        components.erase(std::unique(components.begin(), components.end()), components.end());

        std::vector<Behaviour*> behaviours;
        for (GameObject* go : objects)
            for (const auto& c : go->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
        for (Component* c : components)
            if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours.push_back(b);

        // Every OnDisable of the batch runs before the first OnDestroy. Behaviours that never got
        // OnEnable or Awake are not sent the matching callback.
        for (Behaviour* b : behaviours)
            if (b->enableSignalled_) {
                b->enableSignalled_ = false;
                SafeCallback("OnDisable", [&] { b->OnDisable(); });
            }
        for (Behaviour* b : behaviours)
            if (b->awoken_) SafeCallback("OnDestroy", [&] { b->OnDestroy(); });

        std::unordered_set<const Behaviour*> gone(behaviours.begin(), behaviours.end());
        // RequestDestroy dropped these owners already, but OnDisable or OnDestroy may have started
        // new routines or delayed calls since.
        for (Behaviour* b : behaviours) context.scheduler.DropOwner(b->GetInstanceId());
        auto isGone = [&](const Behaviour* b) { return gone.contains(b); };
        std::erase_if(context.updateList, isGone);
        std::erase_if(context.lateUpdateList, isGone);

        // Erasing the unique_ptr frees the component. Its owner is still there, because components
        // of departing objects were filtered out above.
        for (Component* c : components) {
            auto& list = c->owner_->components_;
            std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (GameObject* go : objects) {
            Transform* parent = go->GetTransform().Parent();
            // Just the tops of departing trees need detaching, from parents that survive the
            // batch.
            if (parent && !goneObjects.contains(&parent->GetGameObject())) go->GetTransform().DetachFromParent();
        }
        // Children are freed with everything else of the batch; unlink them first.
        for (GameObject* go : objects) go->GetTransform().children_.clear();
        // Frees the objects, whose destructors give up their ids; from here on any Ref to them
        // reads as none.
        std::erase_if(context.objects,
                      [&](const std::unique_ptr<GameObject>& p) { return goneObjects.contains(p.get()); });
    }
}

void LifecycleAccess::DestroyScene(EngineContext& context, bool everything) {
    // Requesting the roots is enough, as each request covers its children. It leaves
    // context.objects unchanged, so this loop can iterate it directly.
    for (const auto& go : context.objects)
        if (!go->GetTransform().Parent() && (everything || !go->keptAcrossLoads_)) RequestDestroy(*go);
    FlushDestroy(context);
}

// The mark goes on the root because DestroyScene looks at roots alone.
void LifecycleAccess::SetKept(GameObject& object) { object.GetTransform().Root()->GetGameObject().keptAcrossLoads_ = true; }

bool LifecycleAccess::IsKept(const GameObject& object) {
    // The answer follows the current hierarchy: an object moved under a kept root counts as kept.
    const Transform* t = &object.GetTransform();
    while (t->Parent()) t = t->Parent();
    return t->GetGameObject().keptAcrossLoads_;
}

}  // namespace engine
