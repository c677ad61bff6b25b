#pragma once
// The process-wide random numbers: one seedable Mersenne Twister with our own mapping to ranges, so a
// seed gives the same sequence with every standard library.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Random values drawn from one process-wide generator (seeded from the system until InitState).
class Random {
public:
    /// Restarts the sequence from `seed`.
    static void InitState(uint32_t seed);
    /// An integer in [minInclusive, maxExclusive), without bias; minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    /// A float between the two bounds, both included (in either order).
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1], both ends included.
    static float Value();
    /// A point inside or on the unit circle, uniformly spread.
    static glm::vec2 InsideUnitCircle();
    /// A point inside or on the unit sphere, uniformly spread.
    static glm::vec3 InsideUnitSphere();
    /// A direction of length 1, uniformly spread.
    static glm::vec3 OnUnitSphere();
};

}  // namespace engine
