// The first run's panels: language, name (kept by closing, or saved through a rewarded ad),
// profile and the tutorial; the what's-new notice on a new version; later starts open no panel
// and open the store once.

#include "localization/language_manager.h"
#include "platform/app/application.h"
#include "platform/ui/input_field.h"
#include "shop/offers_fixture.h"
#include "state/save_load.h"
#include "store/daycycle/store_badge.h"

#include <string>

namespace {

class FirstRunTest : public testsupport::OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        playFirstRun = true;
    }
    /// The store from a new game's save; with `withAds` the ad manager runs first.
    void StartNewGame(bool withAds) {
        if (withAds) {
            StartWithAds(0);
        } else {
            StartShop(0);
        }
        StepFrames(2);
    }
    bool Shown(const engine::Ref<engine::GameObject>& panel) const { return Active(panel); }
    using StoreTest::TapButton;
    bool TutorialPanelShown(int i) const {
        return gameplay->instructionList[static_cast<std::size_t>(i)]->ActiveSelf();
    }
};

TEST_F(FirstRunTest, ANewGamePassesLanguageNameAndProfileIntoTheTutorialWithoutAnyAd) {
    StartNewGame(false);
    const ShopUI& ui = shop->uiElements;
    EXPECT_TRUE(Shown(ui.languagePanel));
    EXPECT_FALSE(Shown(ui.namePanel));
    EXPECT_FALSE(TutorialPanelShown(0));

    TapButton("ContinueBtn", "LanguagePanel");
    EXPECT_FALSE(Shown(ui.languagePanel));
    EXPECT_TRUE(Shown(ui.namePanel));
    EXPECT_EQ(ui.inputField->GetText(), "THE BREVANT");
    EXPECT_EQ(ShopTest::Shown(ui.storeName), "THE BREVANT");

    // No ad ever loads here: the name panel's close keeps the default name.
    TapButton("SaveBtn", "NamePanel");
    StepFrames(2);
    EXPECT_EQ(Status(), TranslatedOrEmpty("Key_No_Ads"));
    EXPECT_TRUE(Shown(ui.namePanel));
    TapButton("CloseBtn", "NamePanel");
    EXPECT_FALSE(Shown(ui.namePanel));
    EXPECT_TRUE(Shown(ui.nameIntroPanel));

    TapButton("StartBtn", "NameIntroPanel");
    EXPECT_FALSE(Shown(ui.nameIntroPanel));
    EXPECT_TRUE(TutorialPanelShown(0));
    const SaveData stored = StoredSave();
    EXPECT_TRUE(stored.ProfileCreated);
    EXPECT_TRUE(stored.LanguageTutorial);
    EXPECT_EQ(stored.gameValues.storeName, "THE BREVANT");
    EXPECT_EQ(stored.gameValues.currentVersion, engine::Application::Version());
}

TEST_F(FirstRunTest, TheTypedNameIsSavedThroughTheAdCleanedOfWhatNoLabelShows) {
    SaveData::Instance().LanguageTutorial = true;
    StartNewGame(true);
    const ShopUI& ui = shop->uiElements;
    ASSERT_TRUE(Shown(ui.namePanel));
    ui.inputField->SetText("  Corner\tShop ");
    TapButton("SaveBtn", "NamePanel");
    WatchRewardedAd();
    EXPECT_FALSE(Shown(ui.namePanel));
    EXPECT_TRUE(Shown(ui.nameIntroPanel)) << "the profile comes next on a first run";
    EXPECT_EQ(StoredSave().gameValues.storeName, "CornerShop");
    EXPECT_EQ(ShopTest::Shown(ui.storeName), "CornerShop");

    // Renamed later from the store's header: a blank name through the ad keeps the one there is.
    TapButton("StartBtn", "NameIntroPanel");
    shop->SetStoreName(true);
    ui.inputField->SetText("   ");
    ASSERT_TRUE(StepUntil([this] { return ads->IsRewardedAvailable(); }, 10));
    TapButton("SaveBtn", "NamePanel");
    WatchRewardedAd();
    EXPECT_EQ(StoredSave().gameValues.storeName, "CornerShop");
}

TEST_F(FirstRunTest, ANewVersionShowsWhatsNewAndTheSameOneOpensTheStoreOnce) {
    struct Case {
        const char* name;
        std::string version;
        int tutorialCount;
        bool whatsNew;
    };
    const Case cases[] = {
        {"new version, tutorial passed", "0.0.1", 3, true},
        {"new version, early in the tutorial", "0.0.1", 2, false},
        {"same version", engine::Application::Version(), 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartRun();
        adstest::ConfigureAds();
        SaveData& save = OwningFirstLicense();
        save.LanguageTutorial = true;
        save.ProfileCreated = true;
        save.gameValues.currentVersion = c.version;
        save.gameValues.tutorialCount = c.tutorialCount;
        StartNewGame(false);
        const ShopUI& ui = shop->uiElements;
        EXPECT_EQ(Shown(ui.whatsNewPanel), c.whatsNew);
        EXPECT_FALSE(Shown(ui.languagePanel));
        EXPECT_FALSE(Shown(ui.namePanel));
        EXPECT_FALSE(Shown(ui.nameIntroPanel));
        if (c.whatsNew) {
            EXPECT_EQ(ShopTest::Shown(ui.appVersion), "v" + engine::Application::Version());
            EXPECT_FALSE(gameplay->storeBadge->IsStorOpen());
            TapButton("OkBtn", "WhatsNewPanel");
            EXPECT_FALSE(Shown(ui.whatsNewPanel));
        }
        // The store is opened once the panels are passed (the chain is done in this save).
        EXPECT_TRUE(gameplay->storeBadge->IsStorOpen());
        shop->SetStoreName(false);
        EXPECT_TRUE(gameplay->storeBadge->IsStorOpen()) << "asked once only";
    }
}

}  // namespace
