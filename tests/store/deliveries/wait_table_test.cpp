#include "state/item_data.h"
#include "store/controller/gameplay.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DeliveryWaits, EachBandRunsFromAboveTheLastBoundUpToItsOwn) {
    struct Case {
        float packValue;
        int seconds;
    };
    for (const Case c :
         {Case{0.01f, 5},   Case{8, 5},        Case{8.01f, 10},   Case{9, 10},      Case{9.01f, 20},
          Case{10, 20},     Case{10.01f, 40},  Case{11, 40},      Case{11.01f, 60}, Case{12, 60},
          Case{12.01f, 90}, Case{13, 90},      Case{13.01f, 130}, Case{15, 130},    Case{15.01f, 170},
          Case{30, 170},    Case{30.01f, 300}, Case{30.5f, 300},  Case{0, 300},     Case{-1, 300}}) {
        SCOPED_TRACE(c.packValue);
        EXPECT_EQ(QV_Gameplay::GetTime(c.packValue), c.seconds);
    }
}

TEST(DeliveryWaits, APackValueIsTakenInCents) {
    // 0.6 × 25 is 15.000001 in single precision: still the $15 band.
    EXPECT_EQ(QV_Gameplay::GetTime(0.6f * 25), 130);
    EXPECT_EQ(QV_Gameplay::GetTime(8.004f), 5);
    EXPECT_EQ(QV_Gameplay::GetTime(8.005f), 10);
}

TEST(DeliveryWaits, ALineWaitsItsCartonWaitTimesItsPacksWithoutOverflow) {
    QV_ItemData item;
    item.unitPrice = 0.75f;
    item.packCount = 12;
    struct Case {
        int packs;
        int seconds;
    };
    for (const Case c : {Case{3, 30}, Case{1, 10}, Case{0, 0}, Case{-2, 0},
                         Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(c.packs);
        EXPECT_EQ(QV_Gameplay::LineWait(Delivery{&item, false, c.packs}), c.seconds);
    }
    EXPECT_EQ(QV_Gameplay::LineWait(Delivery{nullptr, false, 3}), 0);
}

}  // namespace
