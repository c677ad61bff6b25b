// The bot's services through a player's input on the computer's services tab: the free money
// and a cashier through their rewarded videos, the cashier for money, and the garbage service
// for energy, each read off the store afterwards as the bot's day line counts it.

#include "support/play_driver.h"

#include "ads/ads_fixture.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"

namespace {

class PlayerServicesTest : public testsupport::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        adstest::ConfigureAds();
    }
    void StartWithAds() {
        ads = adstest::CreateManager();
        ASSERT_TRUE(RewardedReady());
        StartShop(0);
        ASSERT_TRUE(OpenComputer("open the computer"));
    }
    bool RewardedReady() {
        return StepUntil([this] { return ads->IsRewardedAvailable(); }, 10);
    }
    bool UseService(std::string_view card) { return Checked(Driver().UseService("use a service", card)); }

    MyAdsManager* ads = nullptr;
};

TEST_F(PlayerServicesTest, RewardedOffersGrantThroughTheirVideos) {
    SaveData& save = OwningFirstLicense();
    save.GameCurrency = 20;
    StartWithAds();
    ASSERT_TRUE(UseService("FreeCurrency"));
    EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 30);
    ASSERT_TRUE(RewardedReady());
    ASSERT_TRUE(UseService("HireCashierVideo"));
    EXPECT_TRUE(SaveData::Instance().gameValues.cashierHired);
    EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 30) << "the video hire costs no money";
}

TEST_F(PlayerServicesTest, PaidServicesTakeTheirMoneyOrEnergy) {
    SaveData& save = OwningFirstLicense();
    save.GameCurrency = 200;
    save.GameEnergy = 30;
    save.StoreLevel = 4;
    StartWithAds();
    ASSERT_TRUE(UseService("GarbageService"));
    EXPECT_EQ(SaveData::Instance().GameEnergy, 10);
    ASSERT_TRUE(UseService("HireCashierMoney"));
    EXPECT_TRUE(SaveData::Instance().gameValues.cashierHired);
    EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 50);
}

}  // namespace
