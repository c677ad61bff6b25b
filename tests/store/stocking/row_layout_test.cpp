/*
 * Checks ComputeRowLayout, which turns a row width, half a product's width and a limit into a
 * point count, the spacing between points and the offset of the first one. Unusable input must
 * give an all-zero row, and tiny products must hit a fixed cap.
 */
#include "store/stocking/row_layout.h"

#include "support/engine_fixture.h"

#include <cmath>
#include <limits>

namespace {

class RowLayoutTest : public testsupport::EngineTest {};

TEST_F(RowLayoutTest, CountsSpacesAndCentresTheRow) {
    struct Case {
        float width, half;
        int limit;
        int count;
        float spacing, offset;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Worked through for the first row: 1.4 / 0.3 leaves room for 4, spaced 1.4 / 4 = 0.35, and
    // the first lies 1.5 * 0.35 = 0.525 from the centre. Three products of half width 0.2 start at
    // 0.7 - 0.2 = 0.5.
    for (const Case c : {
             // An even count is centred; an odd one starts half a product from the right end.
             Case{1.4f, 0.15f, 100, 4, 0.35f, 0.525f},
             Case{1.4f, 0.2f, 100, 3, 1.4f / 3, 0.5f},
             // A carton takes at most its pack size a row.
             Case{1.4f, 0.1f, 12, 7, 0.2f, 0.6f},
             Case{1.4f, 0.1f, 5, 5, 0.28f, 0.6f},
             Case{1.4f, 0.8f, 100, 0, 0, 0},
             Case{0, 0.1f, 100, 0, 0, 0},
             Case{-1, 0.1f, 100, 0, 0, 0},
             Case{nan, 0.1f, 100, 0, 0, 0},
             Case{inf, 0.1f, 100, 0, 0, 0},
             Case{1.4f, 0, 100, 0, 0, 0},
             Case{1.4f, nan, 100, 0, 0, 0},
             Case{1.4f, 0.1f, 0, 0, 0, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.width << " / " << c.half << " limit " << c.limit);
        const RowLayout row = ComputeRowLayout(c.width, c.half, c.limit);
        EXPECT_EQ(row.count, c.count);
        EXPECT_NEAR(row.spacing, c.spacing, 1e-5f);
        EXPECT_NEAR(row.offset, c.offset, 1e-5f);
    }
}

TEST_F(RowLayoutTest, AVeryThinProductIsCappedPerRowWithOneLine) {
    // About 700 million of these would fit and the limit allows them, so kMaxPointsPerRow alone
    // decides the count.
    const RowLayout row = ComputeRowLayout(1.4f, 1e-9f, std::numeric_limits<int>::max());
    EXPECT_EQ(row.count, kMaxPointsPerRow);
    EXPECT_NEAR(row.spacing * static_cast<float>(row.count), 1.4f, 1e-5f);
    EXPECT_TRUE(LogContains("item points"));
}

}  // namespace
