// One ad manager per run: a later copy removes its own object before anything on it starts.
// The settings file fills a manager, and PlateformStatus shows its object on its platform only.

#include "ads/ads_fixture.h"
#include "ads/plateform_status.h"

#include <gtest/gtest.h>

namespace {

using namespace adstest;

// Counts the Start calls of the components beside a manager.
struct StartProbe : engine::Behaviour {
    // Static, because the probe goes away with the copy's object while the count is read
    // afterwards. It also outlasts a run, so a test must set it to 0 first.
    static inline int starts = 0;
    void Start() override { ++starts; }
};

class AdsManagerLifetimeTest : public AdsTest {};

// The copy must be gone before its neighbours start, and it must leave the first manager
// registered and able to pay a reward.
TEST_F(AdsManagerLifetimeTest, ASecondManagerRemovesItsOwnObjectAndTheFirstKeepsWorking) {
    MyAdsManager* first = CreateManager();
    StepFrames(2);
    StartProbe::starts = 0;
    engine::GameObject* copy = engine::GameObject::Create("Ads of a later scene");
    // Added ahead of the manager, so a count of 0 shows that the removal comes before the Start of
    // even the earlier component.
    copy->AddComponent<StartProbe>();
    copy->AddComponent<MyAdsManager>();
    // The raw pointer must not be used once the object is destroyed; the Ref can still be asked
    // whether it is alive.
    const engine::Ref<engine::GameObject> copyRef(copy);
    StepFrames(2);
    EXPECT_FALSE(copyRef.IsAlive());
    EXPECT_EQ(StartProbe::starts, 0);
    EXPECT_EQ(MyAdsManager::Instance(), first);

    int rewards = 0;
    first->onRewardedVideoAdCompletedEvent.Add([&] { ++rewards; });
    ASSERT_TRUE(StartAndLoad(*first));
    first->ShowRewardedVideos();
    StepSeconds(0.1);
    CloseAd(true);
    StepSeconds(1);
    // Exactly 1: the short-lived copy has neither broken the first manager's callbacks nor doubled
    // them.
    EXPECT_EQ(rewards, 1);
}

// Loading a scene that builds nothing leaves the same manager registered. Once its object is
// destroyed, Instance returns null instead of a stale pointer or a newly made manager.
TEST_F(AdsManagerLifetimeTest, TheManagerIsKeptAcrossSceneLoadsAndFoundWhenNoneIsRegistered) {
    engine::SceneManager::RegisterScene("Empty", [] {});
    MyAdsManager* manager = CreateManager();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Empty"));
    EXPECT_EQ(MyAdsManager::Instance(), manager);
    engine::Destroy(&manager->GetGameObject());
    StepFrames(1);
    EXPECT_EQ(MyAdsManager::Instance(), nullptr);
}

// Checks the file's values first and then the manager they are applied to, so a failure tells a
// bad file from a field that was not copied.
TEST_F(AdsManagerLifetimeTest, TheSettingsFileNamesEverySettingAndFillsTheManager) {
    AdsSettings settings;
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::ConfigFile::Read("ads.json", settings, errors));
    EXPECT_EQ(settings.adsType, AdsType::LiveAds);
    EXPECT_EQ(settings.rewardedAdSequence, AdSequence::Mediation);
    EXPECT_EQ(settings.mediatedBannerPosition, engine::AdViewPosition::BottomCenter);

    MyAdsManager* manager = engine::GameObject::Create("Ads")->AddComponent<MyAdsManager>();
    ApplyAdsSettings(settings, *manager);
    const std::pair<std::string, std::string> ids[] = {
        {manager->BannerAdUnitId, settings.BannerAdUnitId},
        {manager->InterstitialAdUnitId, settings.InterstitialAdUnitId},
        {manager->RewardedAdUnitId, settings.RewardedAdUnitId},
        {manager->AppOpenAdUnitId, settings.AppOpenAdUnitId},
        {manager->RewardedInterstitialAdUnitId, settings.RewardedInterstitialAdUnitId},
        {manager->MRecAdUnitId, settings.MRecAdUnitId},
    };
    for (const auto& [applied, read] : ids) {
        SCOPED_TRACE(read);
        // Without this check, a setting missing from the file could pass as two equal empty
        // strings.
        EXPECT_FALSE(read.empty());
        EXPECT_EQ(applied, read);
    }
    EXPECT_EQ(manager->adsType, AdsType::LiveAds);
    EXPECT_EQ(manager->bannerAdSequence, AdSequence::Mediation);
    EXPECT_EQ(manager->interstitialAdSequence, AdSequence::Mediation);
    EXPECT_EQ(manager->mediatedBannerPosition, engine::AdViewPosition::BottomCenter);
}

// Both platforms are tried in both directions, so a component that always shows or always hides
// its object fails two of the four cases.
TEST_F(AdsManagerLifetimeTest, PlateformStatusShowsItsObjectOnlyOnThePlatformTheBuildEmulates) {
    struct Case {
        engine::EmulatedPlatform emulated;
        PlateformType visible;
        bool active;
    };
    const Case cases[] = {
        {engine::EmulatedPlatform::Android, PlateformType::Android, true},
        {engine::EmulatedPlatform::Android, PlateformType::Ios, false},
        {engine::EmulatedPlatform::Ios, PlateformType::Ios, true},
        {engine::EmulatedPlatform::Ios, PlateformType::Android, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "emulated " << static_cast<int>(c.emulated) << ", visible "
                                          << static_cast<int>(c.visible));
        engine::ServiceSettings settings = engine::Services::Settings();
        settings.platform = c.emulated;
        // The platform must be configured before the component is added: no frame runs before the
        // check, so the object's state is already decided when AddComponent returns.
        engine::Services::Configure(settings);
        engine::GameObject* object = engine::GameObject::Create("Platform badge");
        object->AddComponent<PlateformStatus>(c.visible);
        EXPECT_EQ(object->ActiveSelf(), c.active);
    }
}

}  // namespace
