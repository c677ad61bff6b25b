#pragma once
// An axis-aligned box in world (or local) space, kept as centre and half-size, as renderers'
// bounds are reported.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};  ///< half the size on each axis (never negative)

    Bounds() = default;
    /// A box of the given centre and full size.
    Bounds(glm::vec3 boxCenter, glm::vec3 size);
    /// The box spanning two corners (in any order).
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max);

    glm::vec3 Size() const { return extents * 2.0f; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    void SetMinMax(glm::vec3 min, glm::vec3 max);

    /// Grows the box to hold the point, or the other box.
    void Encapsulate(glm::vec3 point);
    void Encapsulate(const Bounds& other);
    /// Grows each side by half of `amount` (the size grows by `amount`).
    void Expand(float amount);
    /// True for points inside or on the surface.
    bool Contains(glm::vec3 point) const;
    /// True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// The axis-aligned box holding this box's eight corners after the transform.
    Bounds Transformed(const glm::mat4& matrix) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
