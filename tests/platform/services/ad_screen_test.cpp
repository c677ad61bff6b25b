// The full-screen ad screen: it opens at the end of the frame that showed the ad and holds the
// game paused (no frames, game time still, real time on), counts each format down in real
// time, closes the ad (earned or not), and the SDK's callbacks arrive in the frames after.

#include "platform/services/ad_screen.h"
#include "platform/core/engine.h"
#include "platform/core/headless_loop.h"
#include "platform/input/input.h"
#include "platform/input/touch_pad.h"
#include "platform/ui/ui.h"
#include "support/ads_fixture.h"
#include "support/pause_watcher.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::AdFormat;
using engine::AdScreen;
using engine::FrameLoop;
using engine::Time;

using testsupport::PauseWatcher;

// Adds a pause watcher, created before any ad is shown, so that its list holds every pause and
// resume in order from the first.
class AdScreenTest : public testsupport::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        watcher = engine::GameObject::Create("watcher")->AddComponent<PauseWatcher>();
    }

    /// Shows a loaded ad as the game would, in a frame; the screen is open after it.
    void ShowInAFrame(AdFormat format, const std::string& unit) {
        // The ad has to be loaded before Show, and Show alone does not open the screen: that
        // happens in the step that follows.
        LoadReady(format, unit);
        Ads().Show(format, unit);
        StepFrames(1);
        // An ASSERT inside a helper leaves only the helper, so after a failure here the calling
        // test still runs on.
        ASSERT_TRUE(AdScreen::IsOpen());
    }

    PauseWatcher* watcher = nullptr;
};

TEST_F(AdScreenTest, TheGameStandsStillWhileTheAdIsUpAndHearsOfItAfter) {
    // Left on, auto close would shut the ad during the five seconds stepped below, before the test
    // calls Close itself.
    AdScreen::SetAutoClose(false);
    ShowInAFrame(AdFormat::Interstitial, kInterstitial);
    EXPECT_TRUE(FrameLoop::IsApplicationPaused());
    EXPECT_EQ(watcher->pauses, std::vector<std::string>{"pause"});
    const int updates = watcher->updates;
    const auto frames = Time::FrameCount();
    // Both clocks are read with the ad already open, so the differences below cover the paused
    // stretch alone.
    const double game = Time::GameTime(), real = Time::RealtimeSinceStartup();

    // Five seconds is also the interstitial's full countdown, so Close is allowed straight
    // afterwards.
    StepSeconds(5);
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_EQ(watcher->updates, updates);
    // Compared exactly, since a paused game must add nothing at all. Real time is a sum of many
    // small steps and gets a tolerance.
    EXPECT_EQ(Time::GameTime(), game);
    EXPECT_NEAR(Time::RealtimeSinceStartup() - real, 5, 1e-6);
    EXPECT_TRUE(events.empty()) << "callbacks wait for a frame";

    ASSERT_TRUE(AdScreen::Close());
    EXPECT_FALSE(AdScreen::IsOpen());
    EXPECT_FALSE(FrameLoop::IsApplicationPaused());
    EXPECT_EQ(watcher->pauses, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(Ads().Shown().has_value());
    // Closing ends the pause at once but calls nothing in the game; the events wait for the next
    // frame.
    EXPECT_TRUE(events.empty());

    StepFrames(1);
    // The first frame back spans over five seconds of real time. Its game step is capped at a
    // third of a second so the game does not leap ahead, while the unscaled delta reports the full
    // gap.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    EXPECT_GT(Time::UnscaledDeltaTime(), 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed inter", "revenue inter"}));
    // The hidden event comes later than the first two, so a few more frames are run before looking
    // at the last entry.
    StepFrames(5);
    EXPECT_EQ(events.back(), "hidden inter");
}

TEST_F(AdScreenTest, EachFormatCountsDownInRealTimeThenMayClose) {
    AdScreen::SetAutoClose(false);
    struct Case {
        AdFormat format;
        const char* unit;
        double seconds;
        const char* lastWords;
    };
    for (const Case& c : {Case{AdFormat::Interstitial, kInterstitial, 5, "Close in 1 s"},
                          Case{AdFormat::Rewarded, kRewarded, 15, "Reward in 1 s"},
                          Case{AdFormat::AppOpen, kAppOpen, 3, "Close in 1 s"}}) {
        SCOPED_TRACE(c.unit);
        ShowInAFrame(c.format, c.unit);
        // On opening the text shows the full length in whole seconds, such as "Close in 5 s" or
        // "Reward in 15 s".
        EXPECT_EQ(
            AdScreen::CountdownText(),
            fmt::format("{} in {} s", c.format == AdFormat::Rewarded ? "Reward" : "Close", int(c.seconds)));
        // Half a second short of the end. The text still says 1 s, so the remaining time is
        // rounded up and never reads 0 while closing is refused.
        StepSeconds(c.seconds - 0.5);
        EXPECT_FALSE(AdScreen::CanClose());
        EXPECT_EQ(AdScreen::CountdownText(), c.lastWords);
        EXPECT_FALSE(AdScreen::Close()) << "the close button is not there yet";
        EXPECT_TRUE(AdScreen::IsOpen());
        // Completes the countdown exactly: 4.5 + 0.5 = 5 for the interstitial.
        StepSeconds(0.5);
        EXPECT_TRUE(AdScreen::CanClose());
        EXPECT_TRUE(AdScreen::Close());
        // Lets the closed ad's callbacks arrive before the next format is loaded and shown.
        StepFrames(5);
    }
}

TEST_F(AdScreenTest, ARewardedAdEarnsOnlyWhenWatchedToTheEnd) {
    AdScreen::SetAutoClose(false);
    struct Case {
        const char* name;
        // Real seconds before closing. The rewarded countdown is 15 s, so 5 leaves it unfinished.
        double watched;
        bool early;
        bool rewarded;
    };
    for (const Case& c :
         {Case{"closed after the countdown", 15, false, true}, Case{"closed early", 5, true, false}}) {
        SCOPED_TRACE(c.name);
        ShowInAFrame(AdFormat::Rewarded, kRewarded);
        StepSeconds(c.watched);
        // Close refuses before the countdown ends, so leaving at 5 s takes CloseEarly, which gives
        // up the reward.
        if (c.early)
            AdScreen::CloseEarly();
        else
            EXPECT_TRUE(AdScreen::Close());
        StepFrames(5);
        // The second case expects 0 although the first earned a reward, so the events of one case
        // must be gone before the next is counted.
        EXPECT_EQ(Count("reward"), c.rewarded ? 1 : 0);
        // The hidden event is due in both cases; only the reward depends on how long the ad was
        // watched.
        EXPECT_EQ(Count("hidden rewarded"), 1);
    }
}

TEST_F(AdScreenTest, ByItselfItClosesOnceItMayEarningTheReward) {
    struct Case {
        AdFormat format;
        const char* unit;
        double seconds;
    };
    for (const Case& c : {Case{AdFormat::Interstitial, kInterstitial, 5},
                          Case{AdFormat::Rewarded, kRewarded, 15}, Case{AdFormat::AppOpen, kAppOpen, 3}}) {
        SCOPED_TRACE(c.unit);
        // Auto close is left as the fixture has it, and this test needs it to be on.
        ShowInAFrame(c.format, c.unit);
        const double opened = Time::RealtimeSinceStartup();
        // The 20 s limit lies above the longest countdown of 15 s, so reaching it means that the
        // ad did not close by itself.
        ASSERT_TRUE(StepUntil([] { return !AdScreen::IsOpen(); }, 20));
        // Closing is noticed only at the end of a step, so the measured time may be off by a step
        // or two.
        EXPECT_NEAR(Time::RealtimeSinceStartup() - opened, c.seconds, 2 * kStep);
        StepFrames(5);
        // Count goes by how an event begins: "displayed rewarded" also contains "reward" but must
        // not be counted.
        EXPECT_EQ(Count("reward"), c.format == AdFormat::Rewarded ? 1 : 0);
        EXPECT_EQ(Count("hidden"), 1);
    }
}

TEST_F(AdScreenTest, TheHeadlessLoopClosesItAndPlaysOn) {
    LoadReady(AdFormat::Rewarded, kRewarded);
    Ads().Show(AdFormat::Rewarded, kRewarded);
    // Read after loading, which may take frames of its own, so that the difference covers only the
    // loop's run.
    const auto frames = Time::FrameCount();
    engine::HeadlessLoop::Run(16);
    EXPECT_FALSE(AdScreen::IsOpen());
    EXPECT_FALSE(FrameLoop::IsApplicationPaused());
    // One frame opened it, fifteen seconds were paused, the last second ran frames again.
    EXPECT_NEAR(double(Time::FrameCount() - frames), 61, 2);
    // The reward comes before the hidden event, so a game that reacts to the ad going away already
    // knows whether it was earned.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed rewarded", "revenue rewarded", "reward rewarded",
                                                "hidden rewarded"}));
}

TEST_F(AdScreenTest, TapsGoToTheAdNotToTheGameUnderIt) {
    AdScreen::SetAutoClose(false);
    engine::Canvas* canvas = engine::Canvas::Create("HUD");
    engine::RectTransform* cover = engine::RectTransform::Create("Cover", canvas->GetRectTransform());
    // Stretches the button over the whole canvas, so a tap anywhere that got past the ad would
    // raise gameClicks.
    cover->SetAnchors({0, 0}, {1, 1});
    cover->GetGameObject().AddComponent<engine::Image>();
    int gameClicks = 0;
    cover->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener([&] { ++gameClicks; });
    ShowInAFrame(AdFormat::Interstitial, kInterstitial);
    // Press and release go into separate steps, so each is handled on its own. The ad still takes
    // input in these steps although the game is paused.
    auto tap = [this](glm::vec2 point) {
        engine::Input::QueuePointerDown(point);
        StepFrames(1);
        engine::Input::QueuePointerUp(point);
        StepFrames(1);
    };
    const engine::ScreenRect button = AdScreen::Layout().closeButton;
    // The middle of the button: a left edge at 100 and a width of 40 give 120.
    const glm::vec2 onButton{button.x + button.width / 2, button.y + button.height / 2};
    tap({100, 100});
    // During the countdown the button's place is still part of the ad, so this tap counts as a
    // click on the ad and closes nothing.
    tap(onButton);
    EXPECT_TRUE(AdScreen::IsOpen()) << "the close button shows after the countdown";
    StepSeconds(5);
    tap(onButton);
    EXPECT_FALSE(AdScreen::IsOpen());
    // Gives late callbacks, and any tap wrongly passed on to the game, time to show up.
    StepFrames(10);
    // The two taps during the countdown count as clicks; the third closed the ad and does not.
    EXPECT_EQ(Count("clicked inter"), 2);
    EXPECT_EQ(gameClicks, 0);
}

// A finger held on the look pad when an ad comes up and lifted while the ad is up is lifted in
// the game too, so the pad takes the next finger once the ad has gone.
TEST_F(AdScreenTest, AFingerLiftedWhileTheAdIsUpIsLiftedInTheGame) {
    AdScreen::SetAutoClose(false);
    engine::Canvas* canvas = engine::Canvas::Create("HUD");
    engine::RectTransform* area = engine::RectTransform::Create("LookPad", canvas->GetRectTransform());
    area->SetAnchors({0, 0}, {1, 1});
    area->GetGameObject().AddComponent<engine::Image>();
    auto* pad = area->GetGameObject().AddComponent<engine::TouchPad>();
    // Pointer 7 holds the pad, 8 closes the ad and 9 comes afterwards. Separate ids let the test
    // tell a finger still held from a new one.
    engine::Input::QueuePointerDown({200, 200}, 7);
    StepFrames(1);
    ASSERT_TRUE(pad->IsPressed());
    ShowInAFrame(AdFormat::Interstitial, kInterstitial);
    // The lift arrives while the game is paused, which is the moment at which the pad could miss
    // it.
    engine::Input::QueuePointerUp({200, 200}, 7);
    StepFrames(1);
    // Runs out the interstitial's five seconds, so that the button accepts the next tap.
    StepSeconds(5);
    const engine::ScreenRect button = AdScreen::Layout().closeButton;
    const glm::vec2 onButton{button.x + button.width / 2, button.y + button.height / 2};
    engine::Input::QueuePointerDown(onButton, 8);
    StepFrames(1);
    engine::Input::QueuePointerUp(onButton, 8);
    // Two steps: one for the lift that closes the ad, and one more for the game running again.
    StepFrames(2);
    ASSERT_FALSE(AdScreen::IsOpen());
    EXPECT_FALSE(pad->IsPressed()) << "the finger lifted during the ad still holds the pad";

    engine::Input::QueuePointerDown({300, 200}, 9);
    StepFrames(1);
    engine::Input::QueuePointerMove({320, 200}, 9);
    StepFrames(1);
    // The pad reports the movement of the new finger, 320 - 300 = 20 on X. Were it still held by
    // pointer 7, it would not follow pointer 9.
    EXPECT_EQ(pad->Delta(), glm::vec2(20, 0));
}

TEST_F(AdScreenTest, OverAGameInTheBackgroundItResumesOnlyOnceBothAreBack) {
    LoadReady(AdFormat::AppOpen, kAppOpen);
    // Pauses are held by name, and the game runs only when no hold is left. Here the window's hold
    // is in place before the ad adds its own.
    FrameLoop::HoldPause("window", true);
    Ads().Show(AdFormat::AppOpen, kAppOpen);
    StepFrames(1);
    ASSERT_TRUE(AdScreen::IsOpen()) << "a paused step opens it";
    FrameLoop::HoldPause("window", false);
    // The window is back but the ad is still open, so letting go of one hold must not resume the
    // game.
    EXPECT_TRUE(FrameLoop::IsApplicationPaused());
    ASSERT_TRUE(StepUntil([] { return !AdScreen::IsOpen(); }, 5));
    EXPECT_FALSE(FrameLoop::IsApplicationPaused());
    // Two holds overlapped, yet the watcher hears one pause and one resume: it is told when the
    // game stops or starts, not of each hold.
    EXPECT_EQ(watcher->pauses, (std::vector<std::string>{"pause", "resume"}));

    LoadReady(AdFormat::Interstitial, kInterstitial);
    // Set only now, as the first half needed the ad to close by itself.
    AdScreen::SetAutoClose(false);
    Ads().Show(AdFormat::Interstitial, kInterstitial);
    StepFrames(1);
    // The other order: the ad pauses first and the window goes to the background on top of it.
    FrameLoop::HoldPause("window", true);
    // The countdown goes on in the background too, so after these five seconds Close succeeds.
    StepSeconds(5);
    EXPECT_TRUE(AdScreen::Close());
    EXPECT_TRUE(FrameLoop::IsApplicationPaused()) << "the window is still in the background";
    FrameLoop::HoldPause("window", false);
    // The second round adds exactly one more pair, and its resume comes only with the window's
    // return.
    EXPECT_EQ(watcher->pauses, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
}

}  // namespace
