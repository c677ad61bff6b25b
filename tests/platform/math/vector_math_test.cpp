/*
 * Checks the angle between vectors, its signed form about an axis, and projection onto a plane,
 * including zero-length inputs.
 */
#include "platform/math/vector_math.h"

#include "support/vector_expect.h"

#include <gtest/gtest.h>

namespace {

using engine::Angle;
using engine::ProjectOnPlane;
using engine::SignedAngle;

TEST(VectorMathTest, AnglesAndSignedAngles) {
    struct Case {
        glm::vec3 u, v, axis;
        float angle, signedAngle;
    };
    const glm::vec3 forward{0, 0, 1};
    // The sign follows the cross product's side of the axis. Opposite vectors have no cross
    // product to judge by and count as positive, so they give 180 and not -180.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, forward, 90, 90},   // x × y = +z: along the axis
        {{0, 1, 0}, {1, 0, 0}, forward, 90, -90},  // y × x = −z: against it
        {{1, 0, 0}, {-1, 1, 0}, forward, 135, 135},
        {{0, 1, 0}, {-3, -3, 0}, forward, 135, 135},
        {{2, 0, 0}, {5, 0, 0}, forward, 0, 0},
        {{0, 0, 0}, {1, 0, 0}, forward, 0, 0},  // a zero vector has no angle
        {{1, 0, 0}, {0, 0, 0}, forward, 0, 0},
        {{1, 0, 0}, {-1, 0, 0}, forward, 180, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "(" << c.u.x << "," << c.u.y << ") to (" << c.v.x << "," << c.v.y << ")");
        EXPECT_NEAR(Angle(c.u, c.v), c.angle, 1e-3f);
        EXPECT_NEAR(SignedAngle(c.u, c.v, c.axis), c.signedAngle, 1e-3f);
    }
}

TEST(VectorMathTest, ProjectionOnAPlane) {
    // The normal need not be unit length: the part removed is 8 / 4 * (0, 2, 0) = (0, 4, 0), which
    // leaves y at 0.
    testsupport::ExpectNear(ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5});
    testsupport::ExpectNear(ProjectOnPlane({1, 1, 0}, {1, 1, 0}), {0, 0, 0});
    // A normal this short projects nothing.
    testsupport::ExpectNear(ProjectOnPlane({3, 4, 5}, {0, 0.00001f, 0}), {3, 4, 5});
    // A zero normal defines no plane, so the vector comes back unchanged instead of as NaN.
    testsupport::ExpectNear(ProjectOnPlane({3, 4, 5}, {0, 0, 0}), {3, 4, 5});
}

}  // namespace
