/*
 * Checks the scalar helpers for clamping, wrapping, angles and interpolation, and the point
 * versions of the lerps and steps. The scalar tests build tables of already computed results,
 * which ExpectTable compares with one shared tolerance. Approximately and the point functions are
 * checked directly, often for exact equality, because landing precisely on the target is part of
 * what they promise.
 */
#include "platform/math/interpolation.h"

#include <gtest/gtest.h>

#include "platform/math/mathf.h"

namespace engine {
namespace {

// The call is evaluated while the table is being built, so its text is kept beside the result to
// name the row that fails.
struct ScalarCase {
    const char* expression;
    float actual;
    float expected;
};

// The tolerance is absolute, which suits the small magnitudes in these tables.
void ExpectTable(std::initializer_list<ScalarCase> cases) {
    for (const ScalarCase& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.expression;
}

// Repeat brings negatives up into [0, length), so -1 with length 3 gives 2, and an exact multiple
// gives 0. PingPong folds a period of twice the length: 4.5 with length 2 wraps to 0.5, while 3 is
// on the way back and gives 4 - 3 = 1.
TEST(MathfTest, ClampingAndWrapping) {
    ExpectTable({
        {"Clamp(5, 0, 3)", Clamp(5.0f, 0.0f, 3.0f), 3.0f},
        {"Clamp(-1, 0, 3)", Clamp(-1.0f, 0.0f, 3.0f), 0.0f},
        {"Clamp(7, 0, 3) int", static_cast<float>(Clamp(7, 0, 3)), 3.0f},
        {"Clamp01(1.5)", Clamp01(1.5f), 1.0f},
        {"Repeat(7, 3)", Repeat(7.0f, 3.0f), 1.0f},
        {"Repeat(-1, 3)", Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat(-3, 3)", Repeat(-3.0f, 3.0f), 0.0f},
        {"PingPong(1, 2)", PingPong(1.0f, 2.0f), 1.0f},
        {"PingPong(3, 2)", PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong(4.5, 2)", PingPong(4.5f, 2.0f), 0.5f},
        {"PingPong(-0.5, 2)", PingPong(-0.5f, 2.0f), 0.5f},
    });
}

// Differences land in (-180, 180]: 190 becomes 190 - 360 = -170, while 180 stays positive.
// LerpAngle adds part of that difference to the start without wrapping, so halfway from 350 to 10
// is 350 + 10 = 360. MoveTowardsAngle returns the target as given once it is within the step,
// hence 10 and not 370.
TEST(MathfTest, AnglesGoTheShortWayRound) {
    ExpectTable({
        {"DeltaAngle(10, 350)", DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle(350, 10)", DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle(0, 180)", DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle(0, 190)", DeltaAngle(0.0f, 190.0f), -170.0f},
        {"DeltaAngle(720, -30)", DeltaAngle(720.0f, -30.0f), -30.0f},
        {"LerpAngle(350, 10, 0.5)", LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle(0, 90, 2)", LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
        {"MoveTowardsAngle(350, 10, 5)", MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle(10, 350, 5)", MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f},
        {"MoveTowardsAngle(350, 10, 50)", MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f},
    });
}

// The tolerance grows with the operands, so 0.5 passes at a million while 0.001 fails at 1. Near
// zero a small fixed allowance takes over, between 1e-7 and 1e-5.
TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Approximately(0.0f, 1e-7f));
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Approximately(0.0f, 1e-5f));
}

// InverseLerp works on a descending range too: (12 - 20) / (10 - 20) = 0.8. An empty range gives 0
// instead of dividing by zero.
TEST(InterpolationTest, ScalarLerpsAndSteps) {
    ExpectTable({
        {"Lerp(0, 10, 0.25)", Lerp(0.0f, 10.0f, 0.25f), 2.5f},
        {"Lerp(0, 10, 2)", Lerp(0.0f, 10.0f, 2.0f), 10.0f},
        {"Lerp(0, 10, -1)", Lerp(0.0f, 10.0f, -1.0f), 0.0f},
        {"LerpUnclamped(0, 10, 2)", LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
        {"LerpUnclamped(0, 10, -1)", LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f},
        {"InverseLerp(10, 20, 15)", InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
        {"InverseLerp(20, 10, 12)", InverseLerp(20.0f, 10.0f, 12.0f), 0.8f},
        {"InverseLerp(10, 20, 25)", InverseLerp(10.0f, 20.0f, 25.0f), 1.0f},
        {"InverseLerp(5, 5, 7)", InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"MoveTowards(0, 10, 3)", MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards(10, 0, 3)", MoveTowards(10.0f, 0.0f, 3.0f), 7.0f},
        {"MoveTowards(0, 10, 30)", MoveTowards(0.0f, 10.0f, 30.0f), 10.0f},
    });
}

// The offset (3, 0, 4) has length 5, so a step of 1 moves by (0.6, 0, 0.8).
TEST(InterpolationTest, PointLerpsAndSteps) {
    const glm::vec3 a(0, 0, 0);
    const glm::vec3 b(3, 0, 4);
    EXPECT_EQ(Lerp(a, b, 0.5f), glm::vec3(1.5f, 0, 2));
    EXPECT_EQ(Lerp(a, b, 3.0f), b);
    EXPECT_EQ(LerpUnclamped(a, b, 2.0f), glm::vec3(6, 0, 8));
    EXPECT_FLOAT_EQ(Distance(a, b), 5.0f);
    const glm::vec3 step = MoveTowards(a, b, 1.0f);
    EXPECT_FLOAT_EQ(step.x, 0.6f);
    EXPECT_FLOAT_EQ(step.z, 0.8f);
    // A step equal to the distance must return the target itself, without rounding.
    EXPECT_EQ(MoveTowards(a, b, 5.0f), b);
    // Here the offset has no length; dividing by it would give NaN, which compares unequal to
    // everything.
    EXPECT_EQ(MoveTowards(b, b, 1.0f), b);
}

}  // namespace
}  // namespace engine
