#pragma once
// The engine's whole state for one run (or one test): handles, objects, behaviour lists,
// routines and delayed calls, scenes, templates, clocks and layers. It is reached through one
// replaceable pointer, so a test can make a fresh engine and drop it afterwards.

#include "platform/core/frame_hooks.h"
#include "platform/core/handle_table.h"
#include "platform/core/layers.h"
#include "platform/core/ref.h"
#include "platform/core/scheduler.h"
#include "platform/core/time.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Behaviour;

/// A registered scene: a builder that creates its objects and wires their events.
using SceneBuilder = std::function<void()>;
/// A registered template: a factory that builds one object tree and returns its root.
using TemplateFactory = std::function<GameObject*()>;

class EngineContext {
public:
    EngineContext();
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    /// A per-context module of the engine layer (physics world, input state, audio ...),
    /// made on first use and dropped after every object of the context has gone.
    template <class T>
    T& Module() {
        auto& slot = modules_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    T* FindModule() {
        auto it = modules_.find(std::type_index(typeid(T)));
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    // Declared first so that it is destroyed last, after the objects that may use a module.
    std::unordered_map<std::type_index, std::shared_ptr<void>> modules_;

public:
    HandleTable handles;
    TimeState time;
    LayerTable layers;
    Scheduler scheduler;
    FrameHooks hooks;

    // Objects in creation order; freed only at the end of a frame.
    std::vector<std::unique_ptr<GameObject>> objects;
    std::uint64_t nextCreationSeq = 1;

    // Behaviours waiting for their Start, and those with Update or LateUpdate, in creation order.
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Behaviour*> updateList;
    std::vector<Behaviour*> lateUpdateList;
    bool updateListDirty = false;

    // Scene builds and instantiations defer Awake/OnEnable until the tree is set up.
    int buildDepth = 0;
    std::vector<Ref<Behaviour>> pendingAwake;

    // Deferred destruction.
    std::vector<ObjectId> pendingDestroy;
    struct TimedDestroy {
        ObjectId target;
        double gameTime;
    };
    std::vector<TimedDestroy> timedDestroy;

    std::map<std::string, SceneBuilder, std::less<>> scenes;
    std::map<std::string, TemplateFactory, std::less<>> templates;
    std::optional<std::string> requestedScene;
    std::string activeScene;

    bool applicationPaused = false;
    /// Who holds the application paused (FrameLoop::HoldPause), in the order they took hold.
    std::vector<std::string> pauseHolders;
    /// The exit code the run was asked to stop with (Application::Quit); the loops stop after
    /// the frame in which it was set.
    std::optional<int> quitExitCode;
};

/// The current context. Asserts (and answers with a fallback context) when none is set.
EngineContext& Ctx();
/// True while a context is set.
bool HasContext();
/// Replaces the current context; returns the previous one. Not owning.
EngineContext* SetContext(EngineContext* context);

/// Makes a context current for its lifetime and restores the previous one after.
class ScopedContext {
public:
    ScopedContext();
    ~ScopedContext();
    EngineContext& Get() { return *context_; }

private:
    std::unique_ptr<EngineContext> context_;
    EngineContext* previous_;
};

}  // namespace engine
