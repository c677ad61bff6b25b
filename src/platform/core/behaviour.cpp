/*
 * Passes a behaviour's requests for routines and delayed calls to the current context's scheduler,
 * filed under the behaviour's instance id. Calls by name are first looked up in the method
 * registry; the key found there then takes the same path through ScheduleCall, CancelCalls and
 * HasCalls as the header's member-pointer templates. Changes of the enabled flag go to
 * LifecycleAccess.
 */
#include "platform/core/behaviour.h"

#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"

namespace engine {

// The base versions mark the behaviour as not overriding them, so the frame drops it from
// that list after one call.
void Behaviour::Update() { hasUpdate_ = false; }
void Behaviour::LateUpdate() { hasLateUpdate_ = false; }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    LifecycleAccess::Refresh(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroying() && GetGameObject().ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Only the object's state counts here, not enabled_: a disabled behaviour on an active object
    // may still start routines. A refusal returns a default handle.
    if (!GetGameObject().ActiveInHierarchy() || IsDestroying()) {
        Debug::LogWarningf("a routine of '{}' was not started: the object is inactive", GetGameObject().Name());
        return {};
    }
    return Ctx().scheduler.StartRoutine(GetInstanceId(), std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { Ctx().scheduler.StopRoutine(handle); }

void Behaviour::StopAllRoutines() { Ctx().scheduler.StopAllRoutines(GetInstanceId()); }

void Behaviour::ScheduleCall(std::string key, std::function<void()> call, float delay, float rate,
                             bool repeating) {
    // Requests made during destruction are dropped without a log. An inactive object is no
    // obstacle, unlike in StartRoutine.
    if (IsDestroying()) return;
    Ctx().scheduler.Invoke(GetInstanceId(), std::move(key), std::move(call), delay, rate, repeating);
}

void Behaviour::CancelCalls(std::string_view key) { Ctx().scheduler.CancelInvoke(GetInstanceId(), key); }

bool Behaviour::HasCalls(std::string_view key) const { return Ctx().scheduler.IsInvoking(GetInstanceId(), key); }

const detail::NamedMethod* Behaviour::Named(std::string_view methodName) const {
    // typeid(*this) gives the dynamic type, so the lookup uses the derived class even though this
    // code sits in the base.
    const detail::NamedMethod* method = detail::FindNamedMethod(typeid(*this), methodName);
    if (!method)
        Debug::LogErrorf("method '{}' of '{}' is not registered and cannot be called by name", methodName,
                         GetGameObject().Name());
    return method;
}

void Behaviour::Invoke(std::string_view methodName, float delay) {
    if (const auto* m = Named(methodName)) {
        // The closure keeps a Ref and resolves it when the call comes due; if Get() then gives
        // null, nothing is called.
        Ref<Behaviour> self(this);
        ScheduleCall(m->key, [self, call = m->call] { if (Behaviour* b = self.Get()) call(*b); }, delay, 0, false);
    }
}

void Behaviour::InvokeRepeating(std::string_view methodName, float delay, float rate) {
    if (const auto* m = Named(methodName)) {
        Ref<Behaviour> self(this);
        ScheduleCall(m->key, [self, call = m->call] { if (Behaviour* b = self.Get()) call(*b); }, delay, rate, true);
    }
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    // Looks the name up directly instead of through Named, so an unknown name does nothing and
    // logs no error.
    if (const auto* m = detail::FindNamedMethod(typeid(*this), methodName)) CancelCalls(m->key);
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    const auto* m = detail::FindNamedMethod(typeid(*this), methodName);
    return m && HasCalls(m->key);
}

void Behaviour::CancelInvoke() { CancelCalls({}); }

bool Behaviour::IsInvoking() const { return HasCalls({}); }

}  // namespace engine
