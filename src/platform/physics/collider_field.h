#pragma once
// A collider setting that shapes or places it (a size, the centre, the trigger switch). Writing
// it tells the physics world to look at every collider at its next sync, as the world cannot know
// whose setting it is; between such writes it syncs only the colliders whose objects changed.
// Reads as the value it holds.

#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
/// Makes the current context's next physics sync look at every collider.
void MarkColliderSettingsChanged();
}  // namespace detail

template <class T>
class ColliderField {
public:
    ColliderField() = default;
    explicit ColliderField(T value) : value_(std::move(value)) {}
    ColliderField(const ColliderField&) = default;

    ColliderField& operator=(T value) {
        value_ = std::move(value);
        detail::MarkColliderSettingsChanged();
        return *this;
    }
    ColliderField& operator=(const ColliderField& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& Get() const { return value_; }

    friend bool operator==(const ColliderField& a, const T& b) { return a.value_ == b; }
    /// Scales a vector value (half a box's size: size * 0.5f); numbers use the built-in operators.
    template <class U>
    requires(!std::is_arithmetic_v<T> && std::is_arithmetic_v<U>) friend T operator*(
        const ColliderField& field, U factor) {
        return field.value_ * factor;
    }

private:
    T value_{};
};

}  // namespace engine
