/*
 * Checks the easing curves over the whole EaseType range: their end points, one worked value per
 * curve, their continuity and their names. Three of the four tests count up to kEaseTypeCount and
 * turn each index into a type through TypeAt, so they take in an added curve by themselves. The
 * value table has to be extended by hand, and a compile-time check on its length enforces that.
 */
#include "platform/math/ease.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The cast relies on the enumerators running from 0 to kEaseTypeCount - 1 without gaps.
EaseType TypeAt(int index) {
    return static_cast<EaseType>(index);
}

TEST(EaseTest, CurvesRunFromZeroToOneExceptPunch) {
    for (int i = 0; i < kEaseTypeCount; ++i) {
        const EaseType type = TypeAt(i);
        SCOPED_TRACE(std::string(EaseTypeName(type)));
        // punch comes back to where it started, so it ends at 0 while the other curves end at 1.
        const float end = type == EaseType::punch ? 0.0f : 1.0f;
        EXPECT_NEAR(Ease(type, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Ease(type, 1.0f), end, 1e-6f);
        EXPECT_NEAR(Ease(type, -0.5f), 0.0f, 1e-6f);  // progress is clamped
        EXPECT_NEAR(Ease(type, 1.5f), end, 1e-6f);
    }
}

// Values at one point per curve, worked out by hand from the standard equations.
TEST(EaseTest, ValuesMatchTheStandardEquations) {
    // An ease-out is its ease-in turned round, 1 - in(1 - t), so quad at 0.5 gives 1 - 0.25 =
    // 0.75. An in-out row at 0.25 is usually half the ease-in at 0.5, so quad gives 0.25 / 2 =
    // 0.125; the back and elastic rows do not halve this way.
    const struct {
        EaseType type;
        float t;
        float expected;
    } cases[] = {
        {EaseType::linear, 0.3f, 0.3f},
        {EaseType::easeInQuad, 0.5f, 0.25f},
        {EaseType::easeOutQuad, 0.5f, 0.75f},
        {EaseType::easeInOutQuad, 0.25f, 0.125f},
        {EaseType::easeInCubic, 0.5f, 0.125f},
        {EaseType::easeOutCubic, 0.5f, 0.875f},
        {EaseType::easeInOutCubic, 0.75f, 0.9375f},
        {EaseType::easeInQuart, 0.5f, 0.0625f},
        {EaseType::easeOutQuart, 0.5f, 0.9375f},
        {EaseType::easeInOutQuart, 0.25f, 0.03125f},
        {EaseType::easeInQuint, 0.5f, 0.03125f},
        {EaseType::easeOutQuint, 0.5f, 0.96875f},
        {EaseType::easeInOutQuint, 0.25f, 0.015625f},
        {EaseType::easeInSine, 0.5f, 0.2928932f},
        {EaseType::easeOutSine, 0.5f, 0.7071068f},
        {EaseType::easeInOutSine, 0.25f, 0.1464466f},
        {EaseType::easeInExpo, 0.5f, 0.03125f},
        {EaseType::easeOutExpo, 0.5f, 0.96875f},
        {EaseType::easeInOutExpo, 0.25f, 0.015625f},
        {EaseType::easeInCirc, 0.5f, 0.1339746f},
        {EaseType::easeOutCirc, 0.5f, 0.8660254f},
        {EaseType::easeInOutCirc, 0.25f, 0.0669873f},
        {EaseType::easeInBounce, 0.5f, 0.234375f},
        {EaseType::easeOutBounce, 0.5f, 0.765625f},
        {EaseType::easeInOutBounce, 0.25f, 0.1171875f},
        {EaseType::easeInBack, 0.5f, -0.0876975f},
        {EaseType::easeOutBack, 0.5f, 1.0876975f},
        {EaseType::easeInOutBack, 0.25f, -0.0996818f},
        {EaseType::easeInElastic, 0.5f, -0.015625f},
        {EaseType::easeOutElastic, 0.5f, 1.015625f},
        {EaseType::easeInOutElastic, 0.25f, 0.0119694f},
        {EaseType::spring, 0.5f, 1.0510158f},
        {EaseType::punch, 0.5f, -0.0270633f},
    };
    // A type added to the enum without a row here stops the build.
    static_assert(std::size(cases) == kEaseTypeCount);
    for (const auto& c : cases) {
        EXPECT_NEAR(Ease(c.type, c.t), c.expected, 2e-6f) << EaseTypeName(c.type);
    }
}

// Piecewise curves (in-out halves, bounce arcs) must meet where the pieces join.
TEST(EaseTest, CurvesAreContinuous) {
    constexpr int kSteps = 2000;
    for (int i = 0; i < kEaseTypeCount; ++i) {
        const EaseType type = TypeAt(i);
        float previous = Ease(type, 0.0f);
        for (int step = 1; step <= kSteps; ++step) {
            const float value = Ease(type, static_cast<float>(step) / kSteps);
            // One step is 1/2000 of the progress, so a curve would need a slope of 100 to move
            // 0.05 by itself; a larger change means a jump between pieces.
            ASSERT_LT(std::fabs(value - previous), 0.05f) << EaseTypeName(type) << " at step " << step;
            previous = value;
        }
    }
}

TEST(EaseTest, NamesRoundTripExactly) {
    for (int i = 0; i < kEaseTypeCount; ++i) {
        const EaseType type = TypeAt(i);
        EXPECT_EQ(EaseTypeFromName(EaseTypeName(type)), type);
    }
    // The round trip would accept any set of distinct names, so two literals pin the actual
    // spelling.
    EXPECT_EQ(EaseTypeName(EaseType::easeInOutElastic), "easeInOutElastic");
    EXPECT_EQ(EaseTypeFromName("spring"), EaseType::spring);
    // Lookup is exact: case, a trailing space and a shortened name each make it fail, and failure
    // is nullopt rather than a default curve.
    for (const char* wrong : {"", "EaseInQuad", "easeinquad", "easeInQuad ", "bounce"}) {
        EXPECT_EQ(EaseTypeFromName(wrong), std::nullopt) << wrong;
    }
}

}  // namespace
}  // namespace engine
