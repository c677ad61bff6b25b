#pragma once
// Internal: the engine's side of behaviour and object lifecycles (Awake, OnEnable, Start,
// Update, deferred destruction). Game code never includes this.

#include <exception>
#include <string_view>

namespace engine {

class Behaviour;
class Collider;
class Component;
class EngineContext;
class GameObject;

struct LifecycleAccess {
    /// Brings a behaviour's Awake/OnEnable/OnDisable in line with its object and flag.
    static void Refresh(Behaviour& behaviour);
    /// Refreshes every behaviour of the object and its children.
    static void RefreshTree(GameObject& object, bool deactivating);
    /// Runs the Awake/OnEnable that a scene build or instantiation deferred.
    static void FlushPendingAwake(EngineContext& context);
    static void RunStarts(EngineContext& context);
    static void RunUpdates(EngineContext& context, bool late);
    static void SendApplicationPause(EngineContext& context, bool paused);
    static void SendPointerDown(Behaviour& behaviour);
    static void SendTriggerStay(Behaviour& behaviour, Collider& other);
    static void SendTriggerExit(Behaviour& behaviour, Collider& other);

    static void RequestDestroy(GameObject& object);
    static void RequestDestroy(Component& component);
    /// End of frame: timed destructions that are due, then every requested one.
    static void FlushDestroy(EngineContext& context);
    /// Destroys every object that is not kept across scene loads (or every object).
    static void DestroyScene(EngineContext& context, bool everything);

    static void Attach(GameObject& object, Component& component);
    static void SetKept(GameObject& object);
    static bool IsKept(const GameObject& object);
};

void LogCallbackError(std::string_view what, const char* message);

/// Calls a game callback, logging (never passing on) what it throws.
template <class F>
void SafeCallback(std::string_view what, F&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        LogCallbackError(what, e.what());
    } catch (...) {
        LogCallbackError(what, "unknown error");
    }
}

}  // namespace engine
