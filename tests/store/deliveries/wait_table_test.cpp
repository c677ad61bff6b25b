/*
 * Checks how long a delivery takes, from a single pack value up to the shipped catalogue. The
 * first three tests feed hand-picked values to GetTime and LineWait and need no store; the last
 * one loads the catalogue and holds every product against the waits its licence number allows. The
 * catalogue is shared state, so that test resets it before loading and again at the end.
 */
#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(DeliveryWaits, EachBandRunsFromAboveTheLastBoundUpToItsOwn) {
    struct Case {
        float packValue;
        int seconds;
    };
    // Bands are probed at the upper bound and a cent above it: 8 still waits 5 s, 8.01 already 10
    // s. Zero and negative values get the longest wait, like those above 30.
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
    // 8.004 rounds to 800 cents and stays in the first band; 8.005 rounds to 801 and moves to the
    // second.
    EXPECT_EQ(QV_Gameplay::GetTime(8.004f), 5);
    EXPECT_EQ(QV_Gameplay::GetTime(8.005f), 10);
}

TEST(DeliveryWaits, ALineWaitsItsCartonWaitTimesItsPacksWithoutOverflow) {
    QV_ItemData item;
    item.unitPrice = 0.75f;
    // One pack is worth 0.75 × 12 = 9, which waits 10 s, so three packs wait 30 s.
    item.packCount = 12;
    struct Case {
        int packs;
        int seconds;
    };
    // Ten seconds times the highest int doesn't fit an int, so the result must stop at the highest
    // int.
    for (const Case c : {Case{3, 30}, Case{1, 10}, Case{0, 0}, Case{-2, 0},
                         Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(c.packs);
        EXPECT_EQ(QV_Gameplay::LineWait(Delivery{&item, false, c.packs}), c.seconds);
    }
    EXPECT_EQ(QV_Gameplay::LineWait(Delivery{nullptr, false, 3}), 0);
}

// The shipped packs: the later a licence, the longer its cartons take, and no pack value sits
// within a cent of a band's edge, where rounding could move it to the next band.
TEST(DeliveryWaits, ShippedPacksWaitByTheirLicence) {
    Catalogue::ResetForTests();
    std::vector<std::string> errors;
    ASSERT_TRUE(LoadCatalogue(errors)) << ::testing::PrintToString(errors);
    // Both bounds are exclusive in the checks below; seconds lists the waits the table can give
    // between them.
    struct Band {
        float above, upTo;
        std::set<int> seconds;
    };
    auto bandOf = [](LicenseNo licence) -> Band {
        const int n = static_cast<int>(licence);
        if (n == 0) return {0, 10, {5, 10, 20}};
        if (n <= 3) return {9, 12, {20, 40, 60}};
        if (n <= 6) return {12, 15, {90, 130}};
        return {15, 30, {170}};
    };
    const float edges[] = {8, 9, 10, 11, 12, 13, 15, 30};
    for (const QV_ItemData* product : Catalogue::Instance().Products()) {
        SCOPED_TRACE(product->productName);
        const float value = product->unitPrice * static_cast<float>(product->packCount);
        const Band band = bandOf(product->licenseNo);
        EXPECT_GT(value, band.above);
        EXPECT_LT(value, band.upTo);
        EXPECT_TRUE(band.seconds.contains(QV_Gameplay::GetTime(value))) << QV_Gameplay::GetTime(value);
        // Slightly under a cent, so float error can't fail a value exactly one cent away.
        for (const float edge : edges) EXPECT_GE(std::abs(value - edge), 0.0099f) << edge;
        EXPECT_NEAR(product->sellingPrice, QV_Gameplay::ParseFloat(product->unitPrice * 1.4f), 1e-4f);
    }
    // The tutorial's product, ordered again from the starting money.
    const QV_ItemData& first = *Catalogue::Instance().Products().front();
    EXPECT_LE(first.unitPrice * static_cast<float>(first.packCount), SaveData().GameCurrency);
    Catalogue::ResetForTests();
}

}  // namespace
