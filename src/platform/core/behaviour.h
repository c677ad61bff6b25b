#pragma once
// A scripted component: the engine calls its Awake, OnEnable, Start, Update, LateUpdate,
// OnDisable and OnDestroy in the frame order, and it owns routines and delayed calls.
// Only behaviours that override Update or LateUpdate stay in those lists.

#include "platform/core/component.h"
#include "platform/core/method_registry.h"
#include "platform/core/routine.h"

#include <string_view>

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    /// Enables or disables; OnEnable/OnDisable follow when the object is active. Routines go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;

    // [SECTION] Routines
    /// Starts a routine owned by this behaviour; its first step runs before this returns.
    /// Refused (and logged) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // [SECTION] Delayed calls (game time; they go on while the object is inactive)
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        ScheduleCall(detail::MethodKey(method), Bind(method), delay, 0, false);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float rate) {
        ScheduleCall(detail::MethodKey(method), Bind(method), delay, rate, true);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelCalls(detail::MethodKey(method));
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return HasCalls(detail::MethodKey(method));
    }
    /// By a name registered with RegisterMethod; an unknown name is logged and skipped.
    void Invoke(std::string_view methodName, float delay);
    void InvokeRepeating(std::string_view methodName, float delay, float rate);
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking(std::string_view methodName) const;
    /// Cancels every delayed call of this behaviour.
    void CancelInvoke();
    bool IsInvoking() const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnPointerDown() {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend struct LifecycleAccess;
    template <class T>
    std::function<void()> Bind(void (T::*method)()) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        Ref<T> self(static_cast<T*>(this));
        return [self, method] {
            if (T* t = self.Get()) (t->*method)();
        };
    }
    void ScheduleCall(std::string key, std::function<void()> call, float delay, float rate, bool repeating);
    void CancelCalls(std::string_view key);
    bool HasCalls(std::string_view key) const;
    const detail::NamedMethod* Named(std::string_view methodName) const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableSignalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool pendingAwake_ = false;
    bool inUpdateList_ = false;
};

}  // namespace engine
