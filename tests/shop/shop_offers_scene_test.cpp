// The computer's rewarded offers and services: each refusal alone and changing nothing, each
// grant once and in its order, the no-ads answer, and the developer switch.

#include "localization/language_manager.h"
#include "platform/app/date_time.h"
#include "platform/services/ad_screen.h"
#include "shop/offers_fixture.h"
#include "state/save_load.h"
#include "store/controller/game_states.h"

#include <string>
#include <vector>

namespace {

using testsupport::OffersTest;

// Runs the shop's rewarded offers, cashier hires, garbage service and delivery speed-up against
// simulated ads. A test seeds the save, starts the store with ads and calls the offer. An offer
// that passes its checks waits as the pending reward until the ad's completed event grants it,
// whereas a refusal shows a message and leaves nothing pending. Money hires and the developer
// switch need no ad. Results are read from the live save, the stored save and the displays, and
// expected messages are looked up by key so they match the current language.
std::string Translated(const char* key) {
    return TranslatedOrEmpty(key);
}

// A running hire is reported before the checkout, and both before money, level or energy. Each
// shortfall sits just under its limit, such as 149.99 against 150 or 49 energy against 50, so a
// limit that is off by one step shows up.
TEST_F(OffersTest, EachRefusalShowsItsFirstFailingCheckAndChangesNothing) {
    struct Case {
        const char* name;
        int level;
        float money;
        int energy;
        bool hired;
        bool checkout;
        bool garbage;  // the garbage service, else a hire
        int hireIndex;
        const char* key;
        const char* figure;  // what follows the translated key
    };
    const Case cases[] = {
        {"hired, before any ad", 20, 500, 500, true, false, false, 3, "Key_Already_Hired", ""},
        {"hired before the checkout", 20, 500, 500, true, true, false, 1, "Key_Already_Hired", ""},
        {"in the checkout", 20, 500, 500, false, true, false, 2, "Key_Leave_To_Hire", ""},
        {"a cent short", 20, 149.99f, 500, false, false, false, 2, "Key_Required_Currency", " $ 150"},
        {"level 9 with the energy", 9, 500, 500, false, false, false, 1, "Key_Required_Level", " 10"},
        {"49 energy", 10, 500, 49, false, false, false, 1, "Key_Required_Energy", " 50"},
        {"garbage at level 3", 3, 500, 500, false, false, true, 0, "Key_Required_Level", " 4"},
        {"garbage with 19 energy", 4, 500, 19, false, false, true, 0, "Key_Required_Energy", " 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartRun();
        adstest::ConfigureAds();
        SaveData& save = OwningFirstLicense();
        save.StoreLevel = c.level;
        save.GameCurrency = c.money;
        save.GameEnergy = c.energy;
        save.gameValues.cashierHired = c.hired;
        // A hire that runs on: its end two minutes ahead.
        if (c.hired)
            save.gameValues.cashierTimer = engine::ToRoundTripString(engine::DateTime::Now().AddSeconds(120));
        // Puts the case's figures into storage as well as memory, so the stored snapshots compared
        // below carry them.
        SaveLoad::SaveProgress();
        StartWithAds();
        // Set after the start because it belongs to the running store, and before the call because
        // the hire check reads it.
        if (c.checkout) gameplay->gameState = GameStates::CheckOut;
        // Taken after the start-up and right before the request, so anything saved while starting
        // isn't mistaken for a change made by the refusal.
        const SaveData before = StoredSave();

        if (c.garbage)
            shop->RemoveCardboards();
        else
            shop->HireCashier(c.hireIndex);
        StepFrames(2);
        EXPECT_EQ(Status(), Translated(c.key) + c.figure);
        EXPECT_FALSE(engine::Services::SimulatedAds().Shown().has_value()) << "no ad shown";
        EXPECT_EQ(shop->PendingReward(), RewardType::None);
        const SaveData after = StoredSave();
        EXPECT_EQ(after.GameCurrency, before.GameCurrency);
        EXPECT_EQ(after.GameEnergy, before.GameEnergy);
        EXPECT_EQ(after.gameValues.cashierHired, before.gameValues.cashierHired);
        EXPECT_EQ(SaveData::Instance().GameCurrency, c.money);
        EXPECT_EQ(SaveData::Instance().GameEnergy, c.energy);
    }
}

// The limit is inclusive: 149.99 is refused in the test above, while 150 hires and leaves 0. This
// hire is paid with money, so the cashier is there at once and no ad is watched.
TEST_F(OffersTest, AMoneyHireWithExactlyTheSumLeavesNothing) {
    SaveData& save = OwningFirstLicense();
    save.GameCurrency = 150;
    StartWithAds();
    shop->HireCashier(2);
    EXPECT_TRUE(save.gameValues.cashierHired);
    EXPECT_EQ(Shown(shop->uiElements.gameCurrency), "$ 0.00");
    EXPECT_EQ(Shown(gameplay->uiElements.gameCurrency), "$ 0.00") << "the store's top bar follows";
    EXPECT_EQ(StoredSave().GameCurrency, 0);
}

// 12.34 plus 10 gives 22.34, which must reach the live save, the stored save and both displays.
TEST_F(OffersTest, TheCurrencyOfferAddsTenToBothDisplaysOnce) {
    SaveData& save = OwningFirstLicense();
    save.GameCurrency = 12.34f;
    StartWithAds();
    shop->RewardedCurrency();
    WatchRewardedAd();
    EXPECT_FLOAT_EQ(save.GameCurrency, 22.34f);
    EXPECT_EQ(Shown(shop->uiElements.gameCurrency), "$ 22.34");
    EXPECT_EQ(Shown(gameplay->uiElements.gameCurrency), "$ 22.34");
    EXPECT_FLOAT_EQ(StoredSave().GameCurrency, 22.34f);

    // The same event again, with nothing pending, grants nothing.
    ads->onRewardedVideoAdCompletedEvent.Invoke();
    EXPECT_FLOAT_EQ(save.GameCurrency, 22.34f);
}

// The caller's action reads the stored save while it runs and notes what it finds, and the hook
// adds its own entry. The list therefore records the order in which the two ran.
TEST_F(OffersTest, ACallersActionRunsAfterTheSaveAndBeforeTheHook) {
    SaveData& save = OwningFirstLicense();
    StartWithAds();
    std::vector<std::string> order;
    // Added once, outside the loop, so each watched ad adds a single "hook" entry. A second
    // listener would put two in the list.
    shop->onRewarded.AddListener([&] { order.push_back("hook"); });
    for (RewardType type : {RewardType::GiftBox, RewardType::TaxFree}) {
        SCOPED_TRACE(static_cast<int>(type));
        order.clear();
        save.GameEnergy = 77;  // stored only by the grant's save
        shop->CheckRewardedVideo(type, [&] {
            order.push_back(StoredSave().GameEnergy == 77 ? "action after the save"
                                                          : "action before the save");
        });
        WatchRewardedAd();
        EXPECT_EQ(order, (std::vector<std::string>{"action after the save", "hook"}));
        EXPECT_EQ(shop->PendingReward(), RewardType::None);
        // The watched ad is used up, so the next round has to wait until another one is loaded.
        ASSERT_TRUE(StepUntil([this] { return ads->IsRewardedAvailable(); }, 10));
    }
}

TEST_F(OffersTest, AnAdClosedEarlyGrantsNothingAndNoAdGrantsNothingAtAll) {
    SaveData& save = OwningFirstLicense();
    save.GameEnergy = 5;
    StartWithAds();
    // Without this the simulated ad could finish by itself and grant the reward. It has to stay
    // open until the test closes it early.
    engine::AdScreen::SetAutoClose(false);
    shop->RewardedEnergy();
    ASSERT_TRUE(StepUntil([] { return engine::AdScreen::IsOpen(); }, 2));
    // The reload after it finds no ad, so none is ready for a while.
    engine::Services::SimulatedAds().ScriptNextLoad(ads->RewardedAdUnitId, engine::AdLoadOutcome::NoFill);
    engine::AdScreen::CloseEarly();
    StepSeconds(2);
    EXPECT_EQ(save.GameEnergy, 5);

    // With no rewarded ad ready: the message, no pending offer, the action never runs.
    ASSERT_FALSE(ads->IsRewardedAvailable());
    bool ran = false;
    shop->CheckRewardedVideo(RewardType::GiftBox, [&] { ran = true; });
    StepFrames(2);
    EXPECT_EQ(Status(), Translated("Key_No_Ads"));
    EXPECT_EQ(shop->PendingReward(), RewardType::None);
    // Fires the completed event by hand. If the refused offer had left its action or type behind,
    // this would run it.
    ads->onRewardedVideoAdCompletedEvent.Invoke();
    EXPECT_FALSE(ran);
    EXPECT_EQ(save.GameEnergy, 5);
}

// Energy goes from 0 to 10 without an ad, and a hire that costs 150 goes through with 0 in hand
// and charges nothing. That differs from buying a licence or section in debug mode, where the
// price is still taken.
TEST_F(OffersTest, TheDeveloperSwitchGrantsAtOnceAndHiresForFree) {
    SaveData& save = OwningFirstLicense();
    save.GameEnergy = 0;
    save.GameCurrency = 0;
    StartWithAds();
    shop->isDebug = true;
    shop->RewardedEnergy();
    EXPECT_EQ(save.GameEnergy, 10);
    shop->HireCashier(2);
    EXPECT_TRUE(save.gameValues.cashierHired);
    EXPECT_EQ(save.GameCurrency, 0);
    EXPECT_FALSE(engine::Services::SimulatedAds().Shown().has_value());
}

TEST_F(OffersTest, TheDeliverySpeedUpAsksForAnAdOnlyWhenItCanHappen) {
    SaveData& save = OwningFirstLicense();
    StartWithAds();
    // No wait running: neither an ad nor a message.
    shop->SpeedupDelivery(true);
    shop->SpeedupDelivery(false);
    StepFrames(2);
    EXPECT_FALSE(StatusShown());
    EXPECT_FALSE(engine::Services::SimulatedAds().Shown().has_value());

    // The running delivery is set up by hand: 60 left to wait and a price of 5 energy. With 4
    // energy the request is refused.
    gameplay->deliveryInProgress = true;
    gameplay->deliveryTime = 60;
    gameplay->speedupEnergy = 5;
    save.GameEnergy = 4;
    shop->SpeedupDelivery(true);
    StepFrames(2);
    EXPECT_EQ(Status(), Translated("Key_No_Energy")) << "said before any ad";
    EXPECT_FALSE(engine::Services::SimulatedAds().Shown().has_value());

    // Exactly the price is enough. After the ad the wait drops from 60 to 0 and 5 less 5 leaves no
    // energy.
    save.GameEnergy = 5;
    shop->SpeedupDelivery(true);
    WatchRewardedAd();
    EXPECT_EQ(gameplay->deliveryTime, 0);
    EXPECT_EQ(save.GameEnergy, 0);
}

}  // namespace

namespace {

// Starts from the button in the store's own display instead of a shop method. The doubled speed is
// checked after the ad has been watched, and the button must then be hidden.
TEST_F(OffersTest, TheHudsSpeedButtonDoublesTheGameAfterItsAd) {
    OwningFirstLicense();
    StartWithAds(0);
    TapButton(*gameplay->uiElements.gameSpeedBtn);
    WatchRewardedAd();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    EXPECT_FALSE(gameplay->uiElements.gameSpeedBtn->GetGameObject().ActiveSelf());
}

}  // namespace
