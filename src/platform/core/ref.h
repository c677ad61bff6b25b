#pragma once
// engine::Ref<T>: a weak, generation-checked handle to an engine object. It reads as none
// once its target is destroyed, so game code keeps Refs, never raw pointers, past a call.

#include "platform/core/object.h"

#include <type_traits>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Makes a handle to a live object (null stays null).
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->GetInstanceId() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    /// The target, or null once it is destroyed. Valid only within the current call.
    T* Get() const { return static_cast<T*>(detail::ResolveObject(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsAlive(); }

private:
    template <class U>
    friend class Ref;
    template <class U, class V>
    friend Ref<U> RefCast(const Ref<V>&);
    explicit Ref(ObjectId id) : id_(id) {}

    ObjectId id_;
};

/// Casts a handle to a more derived type: none when the target is not of that type.
template <class U, class V>
Ref<U> RefCast(const Ref<V>& ref) {
    V* object = ref.Get();
    return Ref<U>(dynamic_cast<U*>(object));
}

}  // namespace engine
