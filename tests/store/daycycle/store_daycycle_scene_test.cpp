/*
 * Steps the store scene through game days and checks what the clock, the sun, the closing report
 * and the store sign show. StartDay loads the store, sets the length of the day and runs two
 * frames; the tests then move time on with StepSeconds and read the UI texts, the light or the
 * stored save. Tests that loop over cases restart the game first in each pass, so that no day,
 * currency or objective carries over. `gameplay` is null until StartDay has run.
 */
#include "localization/language_manager.h"
#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/daily_stats.h"
#include "store/daycycle/store_badge.h"
#include "support/store_driver.h"

namespace {

class StoreDayTest : public testsupport::StoreTest {
protected:
    // The store with a day of `minutes`, its first frames run.
    QV_DailyStats* StartDay(int minutes) {
        gameplay = LoadStore();
        QV_DailyStats* day = QV_DailyStats::Instance();
        // Set between loading and the first frames, so that these already run with the wanted
        // length.
        day->daySessionTimeLimit = minutes;
        StepFrames(2);
        return day;
    }
    static std::string Of(const engine::Ref<engine::Text>& text) { return std::string(text->text); }
    QV_Gameplay* gameplay = nullptr;
};

TEST_F(StoreDayTest, TheClockRunsFromNineToMidnightOverTheDay) {
    struct Case {
        int minutes;
        double at;
        const char* shows;
    };
    // The shown time lags by one second, as the first tick shows 09:00. Fifteen hours over 300
    // seconds are 3 game minutes a second: at 61.05 s 60 seconds count, 180 minutes, 12:00 PM. The
    // lengths 0 and 16 are both expected to be over after 15 seconds, an hour a second.
    for (const Case c : {Case{5, 1.05, "09:00 AM"}, Case{5, 2.05, "09:03 AM"}, Case{5, 61.05, "12:00 PM"},
                         Case{5, 299.9, "23:54 PM"}, Case{5, 300.05, "24:00"}, Case{2, 3.05, "09:14 AM"},
                         Case{16, 15.05, "24:00"}, Case{0, 14.05, "22:00 PM"}, Case{0, 15.05, "24:00"}}) {
        SCOPED_TRACE(testing::Message() << c.minutes << " min at " << c.at << " s");
        RestartGame();
        QV_DailyStats* day = StartDay(c.minutes);
        EXPECT_EQ(Of(day->uiElements.currentDay), "DAY 01");
        StepSeconds(c.at);
        EXPECT_EQ(Of(day->uiElements.currentTime), c.shows);
    }
}

TEST_F(StoreDayTest, TheSunTurnsOverTheDayInGameTime) {
    struct Case {
        float timeScale;
        double realSeconds;
        float angle;
    };
    // The light falls from 64 to -90 degrees, 154 in 300 game seconds. Half a day takes 77, so 64
    // - 77 = -13; at double speed 75 real seconds reach the same point, and at scale 0 the sun
    // stays at 64.
    for (const Case c : {Case{1, 150, -13}, Case{2, 75, -13}, Case{0, 30, 64}, Case{1, 301, -90}}) {
        SCOPED_TRACE(c.timeScale);
        RestartGame();
        QV_DailyStats* day = StartDay(5);
        engine::Time::SetTimeScale(c.timeScale);
        StepSeconds(c.realSeconds);
        float x = day->diretionLight->GetTransform().LocalEulerAngles().x;
        // An angle of -13 can read as 347, so the upper half is folded back before comparing.
        if (x > 180) x -= 360;
        EXPECT_NEAR(x, c.angle, 1.5f);
    }
}

TEST_F(StoreDayTest, TheReportTaxesTheIncomeInCentsAndTheRefundPaysItBack) {
    struct Case {
        float income, costs;
        const char* tax;
        const char* profit;
    };
    // Tax is a fifth of the income whatever the costs, and the profit is what both leave: 250 -
    // 100 - 50 = 100. An income of 33.33 gives 6.666, shown as 6.67. A profit of exactly zero
    // counts as no gain and is red with a minus.
    for (const Case c :
         {Case{250, 100, "<color=#E5062B>-$ 50.00</color>", "<color=#32FF00>+$ 100.00</color>"},
          Case{0, 40, "<color=#E5062B>-$ 0.00</color>", "<color=#E5062B>-$ 40.00</color>"},
          Case{50, 40, "<color=#E5062B>-$ 10.00</color>", "<color=#E5062B>-$ 0.00</color>"},
          Case{33.33f, 0, "<color=#E5062B>-$ 6.67</color>", "<color=#32FF00>+$ 26.66</color>"}}) {
        SCOPED_TRACE(c.income);
        RestartGame();
        QV_DailyStats* day = StartDay(5);
        SaveData::Instance().GameCurrency = 100;
        day->totalIncome = c.income;
        day->supplyCost = c.costs;
        // Opening the report charges the tax and saves: an income of 250 leaves 100 - 50 = 50. The
        // supply cost lowers the shown profit but is not charged here. The call with false pays
        // the 50 back.
        day->SetDailyStats(true);
        EXPECT_EQ(Of(day->uiElements.taxDeduction), c.tax);
        EXPECT_EQ(Of(day->uiElements.totalProfit), c.profit);
        EXPECT_TRUE(day->uiElements.freeTaxBtn->ActiveSelf());
        EXPECT_FLOAT_EQ(StoredSave().GameCurrency, 100 - day->taxDeduction);
        EXPECT_FLOAT_EQ(day->taxDeduction, QV_Gameplay::ParseFloat(c.income * 0.2f));
        day->SetDailyStats(false);
        EXPECT_EQ(Of(day->uiElements.taxDeduction), "<color=#E5062B>-$ 0.00</color>");
        EXPECT_FLOAT_EQ(StoredSave().GameCurrency, 100);
        EXPECT_FALSE(day->uiElements.freeTaxBtn->ActiveSelf());
        EXPECT_EQ(Of(gameplay->uiElements.gameCurrency), "$ 100.00");
    }
}

TEST_F(StoreDayTest, TheDayEndsWhenTheLastCustomerHasGoneAndTheNextBeginsOnRequest) {
    SaveData::Instance().gameValues.objectiveIndex = 8;
    GameManager::Instance().Initialized = true;
    QV_DailyStats* day = StartDay(1);
    gameplay->OpenStore();
    ASSERT_TRUE(gameplay->storeOpen);
    // The end of the day waits for customerCount to reach zero, while totalCustomers feeds the
    // figure in the report.
    gameplay->customerCount = 1;
    day->totalCustomers = 3;
    StepSeconds(60.1);
    EXPECT_TRUE(gameplay->daySessionEnded);
    StepSeconds(5);
    EXPECT_FALSE(day->uiElements.dailyStatsPanel->ActiveSelf()) << "a customer is still inside";
    gameplay->customerCount = 0;
    // The report follows about two seconds after the last customer: not yet at 1.9, there at 2.1.
    StepSeconds(1.9);
    EXPECT_FALSE(day->uiElements.dailyStatsPanel->ActiveSelf());
    StepSeconds(0.2);
    ASSERT_TRUE(day->uiElements.dailyStatsPanel->ActiveSelf());
    EXPECT_FALSE(gameplay->storeOpen);
    EXPECT_EQ(Of(day->uiElements.totalCustomer), "03");

    day->StartNextDay();
    EXPECT_FALSE(day->uiElements.dailyStatsPanel->ActiveSelf());
    EXPECT_TRUE(gameplay->storeOpen);
    EXPECT_FALSE(gameplay->daySessionEnded);
    EXPECT_EQ(day->totalCustomers, 0);
    EXPECT_EQ(StoredSave().gameValues.currentDay, 2);
    EXPECT_NEAR(day->diretionLight->GetTransform().LocalEulerAngles().x, 64, 0.1f);
    StepSeconds(1.05);
    EXPECT_EQ(Of(day->uiElements.currentDay), "DAY 02");
    EXPECT_EQ(Of(day->uiElements.currentTime), "09:00 AM");
}

TEST_F(StoreDayTest, TheStoreOpensOnlyFromItsObjectiveOnAndOpeningCompletesIt) {
    struct Case {
        int objectiveIndex;
        bool opens;
    };
    // Index 6 is one short of the opening objective and 7 is that objective itself, so the pair
    // marks the boundary. Badge, storeOpen and the badge's own state must agree in both cases.
    for (const Case c : {Case{6, false}, Case{7, true}}) {
        SCOPED_TRACE(c.objectiveIndex);
        RestartGame();
        SaveData::Instance().ProfileCreated = true;
        SaveData::Instance().gameValues.tutorialCount = 4;
        SaveData::Instance().gameValues.objectiveIndex = c.objectiveIndex;
        GameManager::Instance().Initialized = true;
        StartDay(5);
        QV_StoreBadge* badge = gameplay->storeBadge.Get();
        EXPECT_FALSE(badge->GetGameObject().ActiveSelf());
        gameplay->OpenStore();
        EXPECT_EQ(badge->GetGameObject().ActiveSelf(), c.opens);
        EXPECT_EQ(gameplay->storeOpen, c.opens);
        EXPECT_EQ(badge->IsStorOpen(), c.opens);
        if (c.opens) {
            EXPECT_EQ(StoredSave().gameValues.objectiveIndex, 8) << "the OpenStore objective is done";
            AimAt("StoreSign", 1.5f);
            TapAim();
            EXPECT_FALSE(gameplay->storeOpen) << "a tap turns the sign over";
        }
    }
}

}  // namespace
