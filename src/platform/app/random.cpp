#include "platform/app/random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <glm/geometric.hpp>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// Every mapping below uses whole 32-bit draws and plain arithmetic (no library distributions,
// whose results differ between standard libraries), so a seed replays everywhere.
double UnitDraw() {
    return static_cast<double>(Generator()()) / 4294967295.0;
}

// A point in [-1, 1] on each axis.
double SignedDraw() {
    return UnitDraw() * 2.0 - 1.0;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws at or above the largest multiple of the span are redrawn, so every value is equally likely.
    constexpr uint64_t kDraws = uint64_t{1} << 32;
    const uint64_t limit = kDraws - kDraws % span;
    uint64_t draw = Generator()();
    while (draw >= limit) draw = Generator()();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double low = std::min(minInclusive, maxInclusive);
    const double high = std::max(minInclusive, maxInclusive);
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * UnitDraw();
    return static_cast<float>(std::clamp(value, low, high));
}

float Random::Value() {
    return static_cast<float>(UnitDraw());
}

glm::vec2 Random::InsideUnitCircle() {
    // Rejection from the enclosing square: uniform, and free of library sin/cos.
    while (true) {
        const double x = SignedDraw();
        const double y = SignedDraw();
        if (x * x + y * y <= 1.0) return glm::vec2(static_cast<float>(x), static_cast<float>(y));
    }
}

glm::vec3 Random::InsideUnitSphere() {
    while (true) {
        const double x = SignedDraw();
        const double y = SignedDraw();
        const double z = SignedDraw();
        if (x * x + y * y + z * z <= 1.0) {
            return glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    // A point inside the ball, pushed out to its surface; points too near the centre have no
    // trustworthy direction and are redrawn.
    while (true) {
        const double x = SignedDraw();
        const double y = SignedDraw();
        const double z = SignedDraw();
        const double lengthSquared = x * x + y * y + z * z;
        if (lengthSquared <= 1.0 && lengthSquared > 1e-6) {
            const double length = std::sqrt(lengthSquared);
            return glm::vec3(static_cast<float>(x / length), static_cast<float>(y / length),
                             static_cast<float>(z / length));
        }
    }
}

}  // namespace engine
