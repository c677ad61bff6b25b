#include "store/pricing/price_cents.h"

#include <gtest/gtest.h>

namespace {

TEST(PriceCents, APriceIsTheAmountAsShownWithTwoDecimals) {
    struct Case {
        float value;
        int cents;
    };
    for (const Case c : {Case{1.996f, 200}, Case{1.994f, 199}, Case{3.30f, 330}, Case{2.675f, 268},
                         Case{0.01f, 1}, Case{0.0f, 0}, Case{-1.5f, -150}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PriceCents(c.value), c.cents);
    }
    EXPECT_FLOAT_EQ(CentsToDollars(330), 3.30f);
}

TEST(PriceCents, EnergyIsTwoForEachWholeUnitPriceAboveTheBase) {
    struct Case {
        float unit, best, price;
        int energy;
    };
    const Case cases[] = {
        // A product never repriced: its best price is the market price, its base the unit price.
        {1.00f, 1.60f, 1.99f, 0},
        {1.00f, 1.60f, 2.00f, 2},
        {1.00f, 1.60f, 3.00f, 4},
        {1.00f, 1.60f, 4.00f, 6},
        {1.00f, 2.50f, 2.99f, 0},
        {1.00f, 2.50f, 3.00f, 2},
        {1.00f, 2.50f, 4.00f, 4},
        {0.50f, 1.20f, 1.50f, 2},
        {0.50f, 1.20f, 2.50f, 6},
        // A best price on a whole multiple is its own base.
        {1.00f, 3.00f, 3.99f, 0},
        {1.00f, 3.00f, 4.00f, 2},
        // Whole multiples of a unit price that no binary fraction holds exactly still count.
        {1.10f, 1.76f, 3.30f, 4},
        // Lowering is free; a unit price of no cent costs nothing.
        {1.00f, 3.00f, 1.00f, 0},
        {0.00f, 1.60f, 3.00f, 0},
        {0.004f, 1.60f, 3.00f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " best " << c.best << " price " << c.price);
        EXPECT_EQ(PriceEnergy(c.unit, c.best, PriceCents(c.price)), c.energy);
    }
}

}  // namespace
