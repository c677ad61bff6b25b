/*
 * Runs the start-up scene and checks how it hands over to the gameplay scene, what it resets on
 * the way, and that the save is loaded once in a run. Each test prepares the stored settings, the
 * clock or the splash object, loads a scene and then steps frames by hand. The outcome is read
 * from the active scene name, the singletons, the stored settings and the log lines. Anything
 * meant to influence start-up has to be in place before the frame that acts on it.
 */
#include "content/scenes.h"
#include "platform/app/screen.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/slider.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "state/splash.h"
#include "support/game_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using engine::SceneManager;

class SplashSceneTest : public testsupport::GameTest {
protected:
    // May return null: GoogleTest's ASSERT macros cannot be used in a function that returns a
    // value, so a failed load is merely recorded here and the caller checks the pointer.
    QV_Splash* LoadSplash() {
        EXPECT_TRUE(SceneManager::LoadSceneNow(content::kStartupScene));
        return engine::FindObjectOfType<QV_Splash>();
    }
    bool InStore() const { return SceneManager::ActiveSceneName() == content::kGameplayScene; }
    int LogCount(std::string_view text) const {
        return static_cast<int>(std::count_if(LogLines().begin(), LogLines().end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
};

TEST_F(SplashSceneTest, OpensTheStoreAfterSplashTimeOfGameTime) {
    struct Case {
        float splashTime;
        float sliderMax;
        double expectedSeconds;
    };
    // Zero and negative times both mean opening at once. The third case has a bar that ends at
    // 0.5, so a fill that ran to a fixed 1 would fail.
    for (const Case c : {Case{3, 1, 3}, Case{6, 1, 6}, Case{2, 0.5f, 2}, Case{0, 1, 0}, Case{-1, 1, 0}}) {
        SCOPED_TRACE(c.splashTime);
        RestartGame();
        QV_Splash* splash = LoadSplash();
        ASSERT_NE(splash, nullptr);
        splash->splashTime = c.splashTime;
        engine::Slider* bar = splash->loadingSlider.Get();
        ASSERT_NE(bar, nullptr);
        bar->SetMaxValue(c.sliderMax);
        float lastValue = 0;
        // The bar's value is caught through its event, because the scene that owns the slider has
        // been left by the time it is compared.
        bar->onValueChanged.AddListener([&](float value) { lastValue = value; });
        int frames = 0;
        // The cap of 1000 frames turns a store that never opens into a failed assertion instead of
        // an endless loop.
        while (!InStore() && frames < 1000) {
            StepFrames(1);
            ++frames;
        }
        ASSERT_TRUE(InStore());
        EXPECT_NEAR(frames * kStep, c.expectedSeconds, 3 * kStep);
        EXPECT_FLOAT_EQ(lastValue, c.sliderMax) << "the bar ends full";
    }
}

TEST_F(SplashSceneTest, StartUpResetsTheClockSoundAndSleepAndLoadsTheSaveOnce) {
    engine::Time::SetTimeScale(0);
    LoadSplash();
    StepFrames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::kNeverSleep);
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_TRUE(engine::StoredSettings::Shared().HasKey(SaveLoad::saveDataKey)) << "the new game is stored at once";
    ASSERT_TRUE(StepUntil([&] { return InStore(); }, 10));

    // Back to the start-up scene later in the run: the save is not read again.
    SaveData::Instance().GameCurrency = 999;
    SceneManager::LoadScene(content::kStartupScene);
    StepFrames(2);
    // The 999 was set in memory without storing it, so a second read of the save would replace it.
    EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 999);
    EXPECT_EQ(LogCount("New Game Creation Successful"), 1);
}

TEST_F(SplashSceneTest, TheStoreAsTheFirstSceneOfARunStillLoadsTheSaveExactlyOnce) {
    engine::StoredSettings::Shared().SetString(SaveLoad::saveDataKey, R"({"StoreLevel": 3})");
    ASSERT_TRUE(SceneManager::LoadSceneNow(content::kGameplayScene));
    StepFrames(3);
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(SaveData::Instance().StoreLevel, 3);
    EXPECT_EQ(LogCount("Game Loaded Successfully"), 1) << "several first-frame handlers, one load";
}

TEST_F(SplashSceneTest, ACorruptSettingsDatabaseIsMovedAsideAndTheGameStarts) {
    {
        // The inner block closes the stream, so the bytes are written out before the scene loads.
        std::ofstream garbage(std::filesystem::path(DataDir()) / "settings.db", std::ios::binary);
        garbage << "this is not a database, just some bytes that must be kept";
    }
    LoadSplash();
    ASSERT_TRUE(StepUntil([&] { return InStore(); }, 10));
    EXPECT_TRUE(engine::StoredSettings::Shared().HasKey(SaveLoad::saveDataKey));
    int movedAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
        if (entry.path().filename().string().starts_with("settings.db.broken-")) ++movedAside;
    EXPECT_EQ(movedAside, 1);
}

}  // namespace
