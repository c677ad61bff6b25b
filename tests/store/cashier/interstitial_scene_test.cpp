// The interstitial hook: after a player's action an interstitial follows a 2-second notice only
// from objective 13 on, once the clock has reached the delay and an ad is ready.

#include "../checkout/checkout_fixture.h"

#include "ads/ads_fixture.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "support/store_driver.h"

#include <gtest/gtest.h>

namespace {

using namespace adstest;

// Runs the store with a simulated ad service and checks when a player's action leads to an
// interstitial. One test calls the hook directly through a table of open and shut conditions, the
// next reaches it by closing a panel, and the last by taking a payment at the counter. Each sets
// the clock by hand just before the action, then steps past the notice and asks the simulator what
// is on screen. The ad manager must exist and have an ad loaded first, or the hook has nothing to
// show.
class InterstitialHookTest : public testsupport::StoreTest {};

class InterstitialAfterPaymentTest : public testsupport::CheckoutTest {
protected:
    static constexpr int kMilk = 6;
};

TEST_F(InterstitialHookTest, ANoticeAndThenTheAdComeOnlyWhenEveryGateIsOpen) {
    struct Case {
        const char* name;
        bool manager;
        int objectiveIndex;
        float clock;
        bool ready;
        bool shown;
    };
    // Each refused row shuts one gate and leaves the others open, so a failure points to that
    // gate. 59.9 against 60 and objective 12 against 13 sit right at the limits.
    const Case cases[] = {
        {"all open", true, 13, 60, true, true},
        {"later objective, clock past the delay", true, 20, 75, true, true},
        {"objective 12", true, 12, 60, true, false},
        {"clock below the delay", true, 13, 59.9f, true, false},
        {"no ad ready", true, 13, 60, false, false},
        {"no ad manager", false, 13, 60, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartGame();
        ConfigureAds();
        MyAdsManager* manager = c.manager ? CreateManager() : nullptr;
        SaveData::Instance().gameValues.objectiveIndex = c.objectiveIndex;
        SaveData::Instance().gameValues.tutorialCount = 10;
        GameManager::Instance().Initialized = true;
        QV_Gameplay* gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
        if (manager && c.ready) {
            ASSERT_TRUE(StepUntil([&] { return manager->IsInterstitialAvailable(); }, 10));
        } else if (manager) {
            // No time is stepped between the store's start and the hook here, so the ad is still
            // not ready when the hook asks.
            ASSERT_FALSE(manager->IsInterstitialAvailable());
        }
        // Despite its name this field is the running clock, compared with a limit of 60. It is set
        // after the wait above, which steps time.
        gameplay->interstitialDelay = c.clock;

        gameplay->InterstitialStatus();
        const engine::GameObject& notice = *gameplay->uiElements.adPanel;
        EXPECT_EQ(notice.ActiveSelf(), c.shown);
        // Showing the notice uses up the clock at once, before the ad appears; a refusal leaves it
        // as it was, so 59.9 stays 59.9.
        EXPECT_EQ(gameplay->interstitialDelay, c.shown ? 0 : c.clock);
        EXPECT_EQ(gameplay->castRay, !c.shown);
        // 1.9 and then 0.2 seconds bracket the 2-second notice: it still stands at 1.9, and by 2.1
        // it has given way to the ad.
        StepSeconds(1.9);
        EXPECT_EQ(notice.ActiveSelf(), c.shown);
        EXPECT_FALSE(Sim().Shown().has_value());
        StepSeconds(0.2);
        EXPECT_FALSE(notice.ActiveSelf());
        EXPECT_TRUE(gameplay->castRay);
        ASSERT_EQ(Sim().Shown().has_value(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Sim().Shown()->format, engine::AdFormat::Interstitial);
            CloseAd(false);
        }
    }
}

TEST_F(InterstitialHookTest, ClosingThePricePanelOrTheSettingsOffersAnInterstitial) {
    ConfigureAds();
    MyAdsManager* manager = CreateManager();
    SaveData::Instance().gameValues.objectiveIndex = 13;
    SaveData::Instance().gameValues.tutorialCount = 10;
    GameManager::Instance().Initialized = true;
    QV_Gameplay* gameplay = StartStore();
    ASSERT_NE(gameplay, nullptr);
    struct Case {
        const char* name;
        void (QV_Gameplay::*close)();
    };
    for (const Case& c :
         {Case{"price panel", &QV_Gameplay::SaveItemPrice}, Case{"settings", &QV_Gameplay::SaveSettings}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StepUntil([&] { return manager->IsInterstitialAvailable(); }, 10));
        // The offer in the previous turn put the clock back to 0 and used the loaded ad, so both
        // must be ready again for this one.
        gameplay->interstitialDelay = 60;
        (gameplay->*c.close)();
        EXPECT_TRUE(gameplay->uiElements.adPanel->ActiveSelf());
        StepSeconds(2.1);
        ASSERT_TRUE(Sim().Shown().has_value());
        CloseAd(false);
        StepSeconds(0.5);
    }
}

TEST_F(InterstitialAfterPaymentTest, APaymentThePlayerTakesLeadsToTheAdAndOneTheCashierTakesDoesNot) {
    ConfigureAds();
    MyAdsManager* manager = CreateManager();
    BeginCheckout(13);
    SetPrice(kMilk, 1.25f);
    ASSERT_TRUE(StepUntil([&] { return manager->IsInterstitialAvailable(); }, 10));
    const engine::GameObject& notice = *gameplay->uiElements.adPanel;

    QueueCustomer({kMilk});
    ASSERT_TRUE(UntilLaidOut(1));
    EnterCheckout();
    // Seeded before the scan because the last product's scan draws the payment. Type 1 is a card,
    // so typing the total 1.25 completes the sale.
    SeedPayment(1, 1);
    ScanAll();
    gameplay->PaymentReceived();
    for (const char* key : {"1", ".", "2", "5"}) gameplay->DigitalCurrency(key);
    gameplay->interstitialDelay = 60;
    gameplay->SubmitPayment();
    ASSERT_TRUE(gameplay->checkingCustomer.empty());
    EXPECT_TRUE(notice.ActiveSelf());
    StepSeconds(2.1);
    ASSERT_TRUE(Sim().Shown().has_value());
    CloseAd(false);
    gameplay->LeaveCheckout();
    // With a fresh ad loaded, its absence below can only come from who took the payment.
    ASSERT_TRUE(StepUntil([&] { return manager->IsInterstitialAvailable(); }, 10));

    QueueCustomer({kMilk});
    ASSERT_TRUE(UntilLaidOut(1));
    gameplay->interstitialDelay = 60;
    ASSERT_TRUE(gameplay->HireCashier(true, 180));
    ASSERT_TRUE(StepUntil([&] { return gameplay->checkingCustomer.empty(); }, 10));
    StepSeconds(2.1);
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_FALSE(Sim().Shown().has_value());
    // Still exactly 60: an offer would have set it to 0.
    EXPECT_EQ(gameplay->interstitialDelay, 60);
}

}  // namespace
