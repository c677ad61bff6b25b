// The hired cashier's hire: the end time kept in the save decides at each start whether a hire
// goes on, with how many seconds, or has ended; a new hire saves its end and counts it down in
// real seconds.

#include "platform/app/date_time.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/cashier/cashier.h"
#include "store/controller/gameplay.h"
#include "support/store_driver.h"

#include <string>

namespace {

using engine::DateTime;

class CashierHireTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        WallClock().Set(*DateTime::FromCalendar(2027, 1, 2, 10, 0, 0, 0, 60));
    }

    /// Starts the store with that saved end time (and the hire flag set).
    QV_Gameplay* StartWithStamp(const std::string& stamp) {
        GameValues& values = SaveData::Instance().gameValues;
        values.cashierHired = true;
        values.cashierTimer = stamp;
        GameManager::Instance().Initialized = true;
        return StartStore();
    }

    std::string In(double seconds) {
        return engine::ToRoundTripString(WallClock().Now().AddSeconds(seconds));
    }
    static QV_Cashier& Cashier() { return *QV_Gameplay::Instance()->_Cashier.Get(); }
    static bool CashierShown() { return Cashier().GetGameObject().ActiveSelf(); }
    static std::string Label() { return std::string(Cashier().timerTxt->text); }
    static bool PlacardShown() { return QV_Gameplay::Instance()->cashierList.front()->ActiveSelf(); }

    void ExpectEnded() {
        EXPECT_FALSE(CashierShown());
        EXPECT_TRUE(PlacardShown());
        const SaveData stored = StoredSave();
        EXPECT_FALSE(stored.gameValues.cashierHired);
        EXPECT_EQ(stored.gameValues.cashierTimer, "");
    }
};

TEST_F(CashierHireTest, ARunningHireResumesWithTheSecondsLeftAndEndsOnTime) {
    ASSERT_NE(StartWithStamp(In(80)), nullptr);
    EXPECT_TRUE(CashierShown());
    EXPECT_FALSE(PlacardShown());
    EXPECT_EQ(Label(), "Working (80s Left)");
    // The label shows the start for its first two seconds, then one less each second.
    StepSeconds(1.5);
    EXPECT_EQ(Label(), "Working (80s Left)");
    StepSeconds(1);
    EXPECT_EQ(Label(), "Working (79s Left)");
    StepSeconds(77);
    EXPECT_TRUE(CashierShown());
    EXPECT_TRUE(SaveData::Instance().gameValues.cashierHired);
    StepSeconds(1);
    ExpectEnded();
}

TEST_F(CashierHireTest, TheSavedEndTimeDecidesTheHireAtStart) {
    struct Case {
        const char* name;
        std::string stamp;
        /// Seconds the cashier works; 0 when the hire has ended.
        int secondsLeft;
        /// The saved end time afterwards, when it is not the one saved before.
        std::string rewritten;
    };
    const DateTime now = WallClock().Now();
    const Case cases[] = {
        {"past", In(-5), 0, ""},
        {"just now", In(0.5), 0, ""},
        {"empty", "", 0, ""},
        {"unreadable", "tomorrow at ten", 0, ""},
        {"without seconds' fraction", "2027-01-02T10:01:20+01:00", 0, ""},
        // The same instant in another zone, or in UTC, is the same end.
        {"another offset",
         engine::ToRoundTripString(
             DateTime::FromTicks(now.AddSeconds(80).UtcTicks() + 5 * 60 * DateTime::kTicksPerMinute, 5 * 60)),
         80, ""},
        {"utc", engine::ToRoundTripString(now.AddSeconds(80).ToUtc()), 80, ""},
        // A clock set back, or an end far ahead, is never more than the longest hire.
        {"a day ahead", In(86400), 1500, In(1500)},
        {"year 9999", "9999-12-31T23:59:59.9999999+00:00", 1500, In(1500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartGame();
        WallClock().Set(now);
        ASSERT_NE(StartWithStamp(c.stamp), nullptr);
        if (c.secondsLeft == 0) {
            ExpectEnded();
            continue;
        }
        EXPECT_TRUE(CashierShown());
        EXPECT_EQ(Label(), "Working (" + std::to_string(c.secondsLeft) + "s Left)");
        EXPECT_EQ(StoredSave().gameValues.cashierTimer, c.rewritten.empty() ? c.stamp : c.rewritten);
    }
}

TEST_F(CashierHireTest, ANewHireSavesItsEndAndASecondRequestKeepsIt) {
    GameManager::Instance().Initialized = true;
    QV_Gameplay* gameplay = StartStore();
    ASSERT_NE(gameplay, nullptr);
    ExpectEnded();

    EXPECT_TRUE(gameplay->HireCashier(true, 180));
    const std::string end = In(180);
    EXPECT_EQ(end, "2027-01-02T10:03:00.0000000+01:00");
    SaveData stored = StoredSave();
    EXPECT_TRUE(stored.gameValues.cashierHired);
    EXPECT_EQ(stored.gameValues.cashierTimer, end);
    EXPECT_TRUE(CashierShown());
    EXPECT_FALSE(PlacardShown());
    EXPECT_EQ(Label(), "Working (180s Left)");

    // The first countdown of the scene ticks once a real second, like every later one.
    StepSeconds(10.5);
    EXPECT_EQ(Label(), "Working (171s Left)");

    // A second request while it runs is no new hire: the end stays.
    WallClock().Advance(10);
    EXPECT_FALSE(gameplay->HireCashier(true, 1500));
    EXPECT_EQ(StoredSave().gameValues.cashierTimer, end);
    EXPECT_EQ(Label(), "Working (170s Left)");
    StepSeconds(169.5);
    EXPECT_TRUE(CashierShown());
    StepSeconds(1);
    ExpectEnded();
}

TEST_F(CashierHireTest, WithoutACashierNoHireHappensAndNothingIsSaved) {
    GameManager::Instance().Initialized = true;
    QV_Gameplay* gameplay = StartStore();
    ASSERT_NE(gameplay, nullptr);
    engine::Destroy(&Cashier().GetGameObject());
    StepFrames(1);
    EXPECT_FALSE(gameplay->HireCashier(true, 180));
    EXPECT_FALSE(SaveData::Instance().gameValues.cashierHired);
    EXPECT_EQ(StoredSave().gameValues.cashierTimer, "");
}

}  // namespace
