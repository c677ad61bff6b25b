/*
 * Checks the quaternion helpers that build, compare and step rotations. Expected rotations mostly
 * come from QuatFromEuler, and results are compared through Angle or through the axes they turn,
 * because q and -q are the same rotation and would differ component by component. Angle therefore
 * carries much of the file: a fault in it or in the Euler conversion shows up in several tests at
 * once.
 */
#include "platform/math/rotation.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "platform/math/euler.h"

namespace engine {
namespace {

// The constructor takes w first.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

bool Finite(const glm::quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// The inputs need not be unit length or perpendicular; both are covered here.
TEST(RotationTest, LookRotationPointsForwardAndKeepsUpNearest) {
    const struct {
        glm::vec3 forward;
        glm::vec3 up;
    } cases[] = {
        {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},     {{0, 0, -1}, {0, 1, 0}}, {{3, 4, -5}, {0, 1, 0}},
        {{0, 0, 2}, {1, 1, 0}}, {{-1, 0.2f, 0}, {0, 0, 1}}, {{1, 1, 1}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        const glm::quat q = LookRotation(c.forward, c.up);
        const glm::vec3 f = glm::normalize(c.forward);
        // For unit vectors a dot product within 1e-5 of 1 allows about a quarter of a degree of
        // error.
        EXPECT_NEAR(glm::dot(Forward(q), f), 1.0f, 1e-5f);
        // The up axis is the given up with its forward part removed.
        const glm::vec3 expectedUp = glm::normalize(c.up - glm::dot(c.up, f) * f);
        EXPECT_NEAR(glm::dot(Up(q), expectedUp), 1.0f, 1e-5f);
    }
}

TEST(RotationTest, LookRotationMatchesEulerYaw) {
    EXPECT_LT(Angle(LookRotation({1, 0, 0}), QuatFromEuler({0, 90, 0})), 1e-3f);
    EXPECT_LT(Angle(LookRotation({0, 0, -1}), QuatFromEuler({0, 180, 0})), 1e-3f);
    // Forward lies along the Y axis here, so the up vector has to point elsewhere to fix the roll;
    // +Z is where a pitch of 90 takes up.
    EXPECT_LT(Angle(LookRotation({0, -1, 0}, {0, 0, 1}), QuatFromEuler({90, 0, 0})), 1e-3f);
}

// A zero forward must give exactly the identity. For a vertical forward only its direction is
// checked, as the roll about it is a free choice.
TEST(RotationTest, LookRotationDegenerateInputsGiveNoNaN) {
    EXPECT_EQ(LookRotation({0, 0, 0}), kIdentity);
    for (const glm::vec3 forward : {glm::vec3(0, 1, 0), glm::vec3(0, -3, 0)}) {
        const glm::quat q = LookRotation(forward);
        ASSERT_TRUE(Finite(q));
        EXPECT_NEAR(glm::dot(Forward(q), glm::normalize(forward)), 1.0f, 1e-5f);
    }
    // Opposite vectors have a zero cross product and so no unique axis; any half turn that lands
    // on the target is accepted.
    EXPECT_NEAR(glm::dot(Forward(FromToRotation({0, 0, 1}, {0, 0, -1})), glm::vec3(0, 0, -1)), 1.0f, 1e-5f);
}

// A turn of 270 reads as 90 the other way, and a negated quaternion reads as 0. The 0.01 degree
// row rules out a plain float acos of the dot product: the cosine of half that angle rounds to 1
// and would read as 0.
TEST(RotationTest, AngleIsShortestAndSignBlind) {
    const struct {
        glm::quat a;
        glm::quat b;
        float degrees;
    } cases[] = {
        {kIdentity, QuatFromEuler({0, 90, 0}), 90},
        {QuatFromEuler({0, 10, 0}), QuatFromEuler({0, -10, 0}), 20},
        {kIdentity, QuatFromEuler({0, 270, 0}), 90},
        {kIdentity, QuatFromEuler({180, 0, 0}), 180},
        {QuatFromEuler({10, 20, 30}), -QuatFromEuler({10, 20, 30}), 0},
        {kIdentity, QuatFromEuler({0, 0.01f, 0}), 0.01f},  // precise for tiny angles
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Angle(c.a, c.b), c.degrees, 1e-4f);
    }
}

TEST(RotationTest, RotateTowardsStepsWithoutOvershoot) {
    const glm::quat target = QuatFromEuler({0, 90, 0});
    const glm::quat step = RotateTowards(kIdentity, target, 30.0f);
    EXPECT_NEAR(Angle(kIdentity, step), 30.0f, 1e-3f);
    // 30 done and 60 left add up to the full 90, which shows that the step stayed on the direct
    // arc.
    EXPECT_NEAR(Angle(step, target), 60.0f, 1e-3f);
    EXPECT_LT(Angle(RotateTowards(kIdentity, target, 200.0f), target), 1e-4f);
    // Equal rotations leave no arc to follow; a NaN result would fail the comparison.
    EXPECT_LT(Angle(RotateTowards(target, target, 5.0f), target), 1e-4f);
}

TEST(RotationTest, SlerpClampsAndTakesShortestArc) {
    const glm::quat a = QuatFromEuler({0, 10, 0});
    const glm::quat b = QuatFromEuler({0, 350, 0});
    // 10 and 350 are 20 degrees apart through 0, so the midpoint is the identity; the long way
    // would give 180.
    EXPECT_LT(Angle(Slerp(a, b, 0.5f), kIdentity), 1e-3f);
    EXPECT_LT(Angle(Slerp(a, b, 2.0f), b), 1e-3f);
    EXPECT_LT(Angle(Slerp(a, b, -1.0f), a), 1e-3f);
    // Without clamping, 1.5 carries on past the end: 40 * 1.5 = 60.
    EXPECT_LT(Angle(SlerpUnclamped(kIdentity, QuatFromEuler({0, 40, 0}), 1.5f), QuatFromEuler({0, 60, 0})),
              1e-3f);
}

}  // namespace
}  // namespace engine
