/*
 * Tests the random draws for repeatability, range and even spread. Random keeps one shared state,
 * so a test seeds it with InitState before drawing, and the order and number of draws then decide
 * the values that follow.
 */
#include "platform/app/random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// One draw of every kind, so a sequence covers all the mappings.
std::vector<float> MixedSequence(uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) {
        values.push_back(static_cast<float>(Random::Range(0, 1000)));
        values.push_back(Random::Range(-5.0f, 5.0f));
        values.push_back(Random::Value());
        values.push_back(Random::InsideUnitCircle().x);
        values.push_back(Random::OnUnitSphere().z);
    }
    return values;
}

TEST(RandomTest, SeedReplaysTheSequence) {
    EXPECT_EQ(MixedSequence(42), MixedSequence(42));
    EXPECT_NE(MixedSequence(42), MixedSequence(43));
}

// Pinned values: the generator and the mappings are fully specified, so these hold with every
// standard library. A change here breaks replays of seeded runs.
TEST(RandomTest, SequenceIsPinned) {
    Random::InitState(5489);
    // The raw 32-bit draw is divided by the largest uint32_t, so 1 itself is a possible result.
    EXPECT_FLOAT_EQ(Random::Value(), 3499211612.0f / 4294967295.0f);
    // Seeding again brings back the same first raw draw, 3499211612, and its remainder by 100 is
    // the 12 that leads the list.
    Random::InitState(5489);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{12, 2, 34, 85, 4, 91}));
}

TEST(RandomTest, IntRangeExcludesMaxAndReachesEveryValue) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // From -3 to 3 there are seven values.
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed integer range gives its first bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, which overflows an int.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, FloatDrawsStayInRange) {
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = Random::Range(0.1f, 0.3f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.3f);
        // Unlike the integer form, reversed float bounds still give values between them.
        const float reversed = Random::Range(3.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, CircleAndSpherePoints) {
    Random::InitState(3);
    glm::vec3 sum(0.0f);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
        const glm::vec3 direction = Random::OnUnitSphere();
        ASSERT_NEAR(glm::length(direction), 1.0f, 1e-6f);
        // The mean of 2000 independent directions has a length of about 1/sqrt(2000), or 0.022,
        // well under the limit of 0.1.
        sum += direction;
    }
    // Spread evenly, the directions nearly cancel out.
    EXPECT_LT(glm::length(sum) / 2000.0f, 0.1f);
}

}  // namespace
}  // namespace engine
