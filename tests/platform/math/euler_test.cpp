#include "platform/math/euler.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/math/rotation.h"

namespace engine {
namespace {

void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(EulerTest, AnglesTurnAxesAndApplyZThenXThenY) {
    enum Axis { kForward, kRight, kUp };
    const struct {
        glm::vec3 euler;
        Axis axis;
        glm::vec3 expected;
    } cases[] = {
        {{0, 90, 0}, kForward, {1, 0, 0}},   // yaw turns forward to the right
        {{90, 0, 0}, kForward, {0, -1, 0}},  // pitch turns forward down
        {{0, 0, 90}, kRight, {0, 1, 0}},     // roll turns right to up
        {{90, 90, 0}, kUp, {1, 0, 0}},       // X before Y (the other order leaves up at +Z)
        {{0, 90, 90}, kForward, {1, 0, 0}},  // Z before Y (the other order ends at +Y)
        {{90, 0, 90}, kRight, {0, 0, 1}},    // Z before X (the other order ends at +Y)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const glm::quat q = QuatFromEuler(c.euler);
        const glm::vec3 axis = c.axis == kForward ? Forward(q) : c.axis == kRight ? Right(q) : Up(q);
        ExpectVec3Near(axis, c.expected, 1e-5f);
    }
}

TEST(EulerTest, ReadsBackInZeroTo360WithGimbalYawInY) {
    const struct {
        glm::vec3 euler;
        glm::vec3 readBack;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{360, 720, -360}, {0, 0, 0}},
        {{-0.01f, 0, 0}, {359.99f, 0, 0}},
        {{180, 0, 0}, {0, 180, 180}},  // pitch reads in [-90, 90]: same rotation, other angles
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},    // at +90 pitch, yaw and roll combine as y - z
        {{-90, 30, 20}, {270, 50, 0}},  // at -90 pitch, as y + z
        {{45.5f, 123.25f, 300.75f}, {45.5f, 123.25f, 300.75f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectVec3Near(EulerFromQuat(QuatFromEuler(c.euler)), c.readBack, 1e-3f);
    }
}

// Whole-degree rotations read back as whole degrees inside [0, 360) and describe the same rotation;
// with pitch inside (-90, 90) the angles themselves come back. Pitches next to ±90, where errors
// grow most, are on the grid.
TEST(EulerTest, WholeAnglesRoundTripWhole) {
    for (const int x : {-180, -135, -91, -90, -89, -45, -1, 0, 1, 30, 89, 90, 91, 150, 179, 180}) {
        for (int y = -180; y < 360; y += 7) {
            for (int z = -180; z < 360; z += 7) {
                const glm::vec3 euler(x, y, z);
                const glm::quat q = QuatFromEuler(euler);
                const glm::vec3 back = EulerFromQuat(q);
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(back[i], 0.0f) << x << "," << y << "," << z;
                    ASSERT_LT(back[i], 360.0f) << x << "," << y << "," << z;
                    // 359.99998 is not whole here: it should have read 0.
                    ASSERT_NEAR(back[i], std::fmod(std::round(back[i]), 360.0f), 1e-3f)
                        << x << "," << y << "," << z;
                }
                ASSERT_LT(Angle(QuatFromEuler(back), q), 1e-2f) << x << "," << y << "," << z;
                if (std::abs(x) < 90) {
                    const glm::vec3 wrapped((x + 360) % 360, (y + 360) % 360, (z + 360) % 360);
                    ASSERT_NEAR(back.x, wrapped.x, 1e-3f) << x << "," << y << "," << z;
                    ASSERT_NEAR(back.y, wrapped.y, 1e-3f) << x << "," << y << "," << z;
                    ASSERT_NEAR(back.z, wrapped.z, 1e-3f) << x << "," << y << "," << z;
                }
            }
        }
    }
}

TEST(EulerTest, UnnormalisedAndZeroQuaternionsReadSafely) {
    const glm::quat q = QuatFromEuler({10, 20, 30});
    ExpectVec3Near(EulerFromQuat(q * 3.0f), {10, 20, 30}, 1e-3f);
    ExpectVec3Near(EulerFromQuat(glm::quat(0, 0, 0, 0)), {0, 0, 0}, 0.0f);
}

}  // namespace
}  // namespace engine
