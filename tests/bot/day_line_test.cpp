// The bot's day line: amounts to the cent, the ledger's balance and the line's fixed layout.

#include "bot/day_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

TEST(DayLineTest, AmountsAndCentsRoundTrip) {
    struct Case {
        double money;
        const char* shown;
    };
    // The float cases need rounding to the nearest cent: 26.3f is about 26.2999992, which cutting
    // off would turn into 2629 cents and "26.29". For -0.05f the sign must survive although the
    // whole part is zero, since -5 / 100 is 0 in integers.
    for (const Case& c : std::vector<Case>{{0, "0.00"},
                                           {0.05f, "0.05"},
                                           {-0.05f, "-0.05"},
                                           {16.12f, "16.12"},
                                           {26.3f, "26.30"},
                                           {-9.63f, "-9.63"},
                                           {123456.78, "123456.78"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(bot::Amount(bot::ToCents(c.money)), c.shown);
    }
}

TEST(DayLineTest, TheLedgerBalancesOnlyToTheCent) {
    bot::DayLine day;
    day.moneyStart = 2000;
    day.income = 1612;
    day.rewarded = 1000;
    day.supplyCost = 660;
    day.hires = 50;
    day.tax = 322;
    day.taxRefund = 322;
    // All fields are in cents: 2000 + 1612 + 1000 - 660 - 50 = 3902, and the tax and its refund
    // cancel out.
    const std::int64_t expected = 2000 + 1612 + 1000 - 660 - 50 - 322 + 322;
    EXPECT_EQ(day.ExpectedEnd(), expected);
    // One cent either way must already count as unbalanced.
    for (const std::int64_t off : {-1, 0, 1}) {
        SCOPED_TRACE(off);
        day.moneyEnd = expected + off;
        EXPECT_EQ(day.Balances(), off == 0);
    }
}

TEST(DayLineTest, IsOneJsonObjectWithTheFieldsInOrder) {
    bot::DayLine day;
    day.day = 3;
    day.moneyStart = 1035;
    day.moneyEnd = -5;
    day.served = 7;
    const std::string line = bot::ToJson(day);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // An ordered parse is needed here: the plain json type sorts its keys, which would hide the
    // order they have in the text.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(line);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"day", "moneyStart", "moneyEnd", "customers", "served",
                                              "productsNotFound", "income", "supplyCost", "tax", "taxRefund",
                                              "rewarded", "hires", "profit", "storeLevel", "objectiveIndex",
                                              "deliveries", "offersTaken", "passedOver"}));
    EXPECT_EQ(parsed["day"], 3);
    // Cents are written out as money: 1035 becomes 10.35 and -5 becomes -0.05.
    EXPECT_DOUBLE_EQ(parsed["moneyStart"].get<double>(), 10.35);
    EXPECT_DOUBLE_EQ(parsed["moneyEnd"].get<double>(), -0.05);
    EXPECT_EQ(parsed["served"], 7);
}

}  // namespace
