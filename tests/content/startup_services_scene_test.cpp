// The services object of the start-up scene: one for the whole run however often the scene
// loads, each outside service started once, and the banner asked for by the first store start.

#include "ads/my_ads_manager.h"
#include "analytics/my_remote_config.h"
#include "content/scenes.h"
#include "platform/services/services.h"
#include "support/game_fixture.h"
#include "support/report_lines.h"

#include <string>

namespace {

using engine::SceneManager;

class StartupServicesSceneTest : public testsupport::GameTest {
protected:
    static int Count(const std::vector<nlohmann::ordered_json>& lines, const char* name) {
        int count = 0;
        for (const auto& line : lines) count += line["name"] == name;
        return count;
    }
};

TEST_F(StartupServicesSceneTest, TwoLoadsKeepOneOfEachServiceAndTheBannerIsAskedForOnce) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(content::kStartupScene));
    StepSeconds(1);
    ASSERT_TRUE(SceneManager::LoadSceneNow(content::kStartupScene));
    // Past the splash into the store, the services' start-up and the banner's first load.
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == content::kGameplayScene; }, 10));
    StepSeconds(4);

    EXPECT_EQ(engine::FindObjectsOfType<MyAdsManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<MyRemoteConfig>().size(), 1u);
    EXPECT_EQ(Count(testsupport::ReportLines("social.jsonl"), "activate_app"), 1);
    EXPECT_EQ(engine::Services::SimulatedRemote().FetchCount(), 1);

    MyAdsManager* ads = MyAdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->adSdkInitialized);
    const engine::SimulatedAdMediation::ViewState* banner =
        engine::Services::SimulatedAds().View(ads->BannerAdUnitId);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->showing);
    EXPECT_TRUE(engine::Services::SimulatedAds().IsReady(ads->RewardedAdUnitId)) << "the formats load";

    // A second store start in the same run asks for nothing more.
    ads->HideBanner();
    ASSERT_TRUE(SceneManager::LoadSceneNow(content::kGameplayScene));
    StepSeconds(1);
    EXPECT_FALSE(banner->showing) << "the banner was not asked for again";
}

}  // namespace
