#pragma once
// A half-line in world space: where it starts and the way it points (always unit length).

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    Ray() = default;
    /// A zero direction is replaced by +Z, so a ray always points somewhere.
    Ray(glm::vec3 rayOrigin, glm::vec3 rayDirection) : origin(rayOrigin) {
        const float length = glm::length(rayDirection);
        direction = length > 0 ? rayDirection / length : glm::vec3(0, 0, 1);
    }

    /// The point `distance` units along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
