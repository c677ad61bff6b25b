// Double speed: 300 real seconds at twice the game's rate, counted down on the stop button; a
// stop is at once, a new start always gets a full period, and leaving the store ends it.

#include "platform/core/frame_loop.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "store/controller/gameplay.h"
#include "support/store_driver.h"

#include <string>

namespace {

class GameSpeedTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameManager::Instance().Initialized = true;
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
    }

    std::string Label() const { return std::string(gameplay->uiElements.gameSpeedTime->text); }
    std::string Showing(int seconds) const {
        return gameplay->GetTranslation("Key_Stop") + " (" + std::to_string(seconds) + "s)";
    }
    void ExpectDoubled(bool doubled) const {
        EXPECT_EQ(engine::Time::TimeScale(), doubled ? 2.0f : 1.0f);
        EXPECT_EQ(gameplay->uiElements.gameSpeedBtn->GetGameObject().ActiveSelf(), !doubled);
        EXPECT_EQ(gameplay->uiElements.stopSpeedBtn->GetGameObject().ActiveSelf(), doubled);
    }

    QV_Gameplay* gameplay = nullptr;
};

TEST_F(GameSpeedTest, TheCountdownRunsFrom300To1AndTheRateReturnsAfter300RealSeconds) {
    ExpectDoubled(false);
    gameplay->DoubleGameSpeed();
    ExpectDoubled(true);
    EXPECT_EQ(Label(), Showing(300));
    StepSeconds(0.5);
    EXPECT_EQ(Label(), Showing(300));
    StepSeconds(1);
    EXPECT_EQ(Label(), Showing(299));
    // Going to the background (an ad on screen) does not end it.
    engine::FrameLoop::SetApplicationPaused(true);
    engine::FrameLoop::SetApplicationPaused(false);
    StepSeconds(298);
    EXPECT_EQ(Label(), Showing(1));
    ExpectDoubled(true);
    StepSeconds(1);
    ExpectDoubled(false);
}

TEST_F(GameSpeedTest, AStopIsAtOnceAndAStartRightAfterItGetsAWholePeriod) {
    gameplay->DoubleGameSpeed();
    StepSeconds(10.5);
    gameplay->StopSpeedTimer();
    ExpectDoubled(false);
    StepSeconds(0.2);
    gameplay->DoubleGameSpeed();
    ExpectDoubled(true);
    // One countdown: each second takes one off, and the old one does not end the new period.
    StepSeconds(1.5);
    EXPECT_EQ(Label(), Showing(299));
    StepSeconds(298);
    ExpectDoubled(true);
    StepSeconds(1);
    ExpectDoubled(false);
    // A start while it runs begins a new full period too.
    gameplay->DoubleGameSpeed();
    StepSeconds(100);
    gameplay->DoubleGameSpeed();
    StepSeconds(299.5);
    ExpectDoubled(true);
    StepSeconds(1);
    ExpectDoubled(false);
}

TEST_F(GameSpeedTest, LeavingTheStoreDoubledReturnsToTheNormalRate) {
    gameplay->DoubleGameSpeed();
    StepSeconds(3);
    gameplay = LoadStore();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
