/*
 * Builds, grows, tests and transforms boxes stored as centre and half-size. Corner-based changes
 * go through SetMinMax, which sorts each axis so that extents do not turn negative; the overlap
 * test and Transformed rely on that.
 */
#include "platform/render/bounds.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {

Bounds::Bounds(glm::vec3 boxCenter, glm::vec3 size) : center(boxCenter), extents(glm::abs(size) * 0.5f) {}

Bounds Bounds::FromMinMax(glm::vec3 min, glm::vec3 max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(glm::vec3 min, glm::vec3 max) {
    const glm::vec3 lo = glm::min(min, max);
    const glm::vec3 hi = glm::max(min, max);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(glm::vec3 point) {
    // A default box is a point at the origin and keeps it when grown, so start from the first real
    // point instead.
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    // Shrinking stops at a point: extent 1 with amount -3 gives -0.5, clamped to 0.
    extents = glm::max(extents + glm::vec3(amount * 0.5f), glm::vec3(0));
}

bool Bounds::Contains(glm::vec3 point) const {
    const glm::vec3 lo = Min();
    const glm::vec3 hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const glm::vec3 d = glm::abs(center - other.center);
    const glm::vec3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // The transformed centre, and for each world axis the sum of the absolute contributions of
    // the three local half-axes (the box of the rotated, scaled corners without visiting them).
    Bounds out;
    out.center = glm::vec3(matrix * glm::vec4(center, 1));
    for (int row = 0; row < 3; ++row) {
        float e = 0;
        // glm indexes column first. Without abs, opposite contributions would cancel; a quarter
        // turn about Z takes extents (1, 2, 3) to (2, 1, 3).
        for (int col = 0; col < 3; ++col) e += std::abs(matrix[col][row]) * extents[col];
        out.extents[row] = e;
    }
    return out;
}

}  // namespace engine
