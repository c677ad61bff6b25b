#pragma once
// A setting that the layout reads (spacing, padding, a text, a font size): writing it marks the
// interface layout dirty, so that the next rectangle query lays the tree out again.

#include <utility>

namespace engine {

namespace detail {
/// Marks the current context's interface layout as needing a new pass.
void MarkUiLayoutDirty();
}  // namespace detail

template <class T>
class LayoutField {
public:
    LayoutField() = default;
    LayoutField(T value) : value_(std::move(value)) {}
    LayoutField(const LayoutField&) = default;

    LayoutField& operator=(T value) {
        value_ = std::move(value);
        detail::MarkUiLayoutDirty();
        return *this;
    }
    LayoutField& operator=(const LayoutField& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& Get() const { return value_; }

    friend bool operator==(const LayoutField& a, const T& b) { return a.value_ == b; }

private:
    T value_{};
};

}  // namespace engine
