/*
 * Pins the money arithmetic of checkout: rounding to cents, running totals, the cash a customer
 * hands over and the card terminal's typed amount. The cases are tables of plain inputs and
 * results, so no store scene runs. Typing and reading are tested apart: Press builds the text,
 * Read turns a text into a number or nothing.
 */
#include "store/controller/gameplay.h"
#include "store/payment/card_keypad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MoneyRounding, ParseFloatRoundsToCentsHalvesAwayFromZero) {
    struct Case {
        float value, expected;
    };
    // The float nearest 1.005 lies just under it, so it rounds to 1.00; 0.125 is exact, a true
    // half, and goes to 0.13.
    for (const Case c : {Case{1.005f, 1.00f}, Case{0.125f, 0.13f}, Case{-0.125f, -0.13f}, Case{2.675f, 2.67f},
                         Case{3.35f, 3.35f}}) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(QV_Gameplay::ParseFloat(c.value), c.expected);
    }
}

TEST(MoneyRounding, AThousandSalesKeepEveryCent) {
    float money = 20;
    for (int i = 0; i < 1000; ++i) money = QV_Gameplay::AddMoney(money, 1.10f);
    EXPECT_FLOAT_EQ(money, 1120.00f);
    // 33.33 * 0.2 is 6.666, rounded to 6.67 before it is taken from 150.
    EXPECT_FLOAT_EQ(QV_Gameplay::AddMoney(150.0f, -QV_Gameplay::ParseFloat(33.33f * 0.2f)), 143.33f);
}

TEST(CashOffer, HandsOverTheTotalOrWholeDollarsButNeverLess) {
    struct Case {
        float total;
        int multiple;
        float received;
    };
    // 3.35 x 4 is 13.40 and gives 13.00, but 0.35 x 2 is 0.70, where dropping the cents would pay
    // less than the total, so 1.00 is given.
    for (const Case c : {Case{3.35f, 4, 13.00f}, Case{3.35f, 1, 3.35f}, Case{0.35f, 2, 1.00f}, Case{1.40f, 5, 7.00f},
                         Case{0, 3, 0}, Case{0.99f, 9, 8.00f}}) {
        SCOPED_TRACE(testing::Message() << c.total << " x" << c.multiple);
        const float received = QV_Gameplay::CashOffer(c.total, c.multiple);
        EXPECT_FLOAT_EQ(received, c.received);
        EXPECT_GE(received, c.total);
    }
}

TEST(CardKeypad, KeysKeepOneDotTwoDecimalsAndEightCharacters) {
    struct Case {
        std::vector<std::string> keys;
        const char* text;
    };
    const std::vector<Case> cases{
        {{"1", "2", ".", "5", "0", "7"}, "12.50"},
        {{"."}, "0."},
        {{"0", "5"}, "0"},
        {{"9", "9", "9", "9", "9", "9", "9", "9", "9"}, "99999999"},
        {{"0", ".", "x"}, ""},
        {{"0", "x"}, ""},
        {{"1", ".", "5", "."}, "1.5"},
        {{"1", ".", "5", "5", "."}, "1.55"},
        {{"1", ".", "."}, "1."},
        {{"3", "4", "x"}, "3"},
        {{"x"}, ""},
    };
    for (const Case& c : cases) {
        std::string text;
        // Each key works on the text the last one left; "x" deletes, and a lone zero left behind
        // is cleared too.
        for (const std::string& key : c.keys) text = card_keypad::Press(text, key);
        EXPECT_EQ(text, c.text) << testing::PrintToString(c.keys);
    }
}

TEST(CardKeypad, OnlyDigitsWithOneDotReadAsAnAmount) {
    EXPECT_DOUBLE_EQ(*card_keypad::Read("3.3"), 3.3);
    EXPECT_DOUBLE_EQ(*card_keypad::Read("3"), 3);
    EXPECT_DOUBLE_EQ(*card_keypad::Read("0.05"), 0.05);
    for (const char* text : {"", "1,5", "-3", "abc", "1.2.3", ".", " 3", "3e2", "+3"})
        EXPECT_FALSE(card_keypad::Read(text).has_value()) << text;
}

}  // namespace
