// While the application is paused no frame runs but the real clock goes on, the paused-step
// hooks run, and the first frame after it is told the real time that passed (its game step
// capped as always). Pause holders release in any order; the last one resumes.

#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/core/headless_loop.h"
#include "support/engine_fixture.h"
#include "support/pause_watcher.h"

#include <string>
#include <vector>

namespace {

using engine::FrameLoop;
using engine::Time;

using testsupport::PauseWatcher;

// Gives each test a watcher that counts its updates and records pause and resume notices.
class FrameLoopPauseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        watcher = engine::GameObject::Create("watcher")->AddComponent<PauseWatcher>();
        // This frame gives the watcher its one update before any pause, which is why the tests
        // expect a count of 1 and not 0.
        StepFrames(1);
    }
    PauseWatcher* watcher = nullptr;
};

TEST_F(FrameLoopPauseTest, RealTimeRunsOnWhilePausedAndTheNextFrameSeesIt) {
    double pausedSteps = 0;
    engine::Ctx().hooks.pausedStep.push_back([&](double step) { pausedSteps += step; });
    const double real = Time::RealtimeSinceStartup(), game = Time::GameTime();
    const auto frames = Time::FrameCount();
    FrameLoop::SetApplicationPaused(true);
    // Two seconds of steps pass here, all of them while paused: the clock and the hook's sum take
    // them, the frame count and game time do not.
    StepSeconds(2);
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_EQ(Time::GameTime(), game);
    EXPECT_EQ(watcher->updates, 1);
    EXPECT_NEAR(Time::RealtimeSinceStartup() - real, 2, 1e-9);
    EXPECT_NEAR(pausedSteps, 2, 1e-9);

    FrameLoop::SetApplicationPaused(false);
    StepFrames(1);
    // The first frame reports the two paused seconds plus its own step in one unscaled delta,
    // while the game step is cut to a third of a second.
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 2 + kStep, 1e-5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f) << "the game step stays capped";
    EXPECT_NEAR(Time::RealtimeSinceStartup() - real, 2 + kStep, 1e-9);
    StepFrames(1);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), kStep, 1e-6) << "the paused time is told once";
    EXPECT_EQ(watcher->pauses, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(FrameLoopPauseTest, TheHeadlessLoopTakesPausedStepsOnItsClock) {
    FrameLoop::SetApplicationPaused(true);
    const double real = Time::RealtimeSinceStartup();
    // The headless loop must end by its own clock even though no frame runs, so paused steps have
    // to count towards the 1.5 seconds.
    engine::HeadlessLoop::Run(1.5);
    EXPECT_NEAR(Time::RealtimeSinceStartup() - real, 1.5, 1e-9);
    EXPECT_EQ(watcher->updates, 1);
}

TEST_F(FrameLoopPauseTest, TheLastHolderToLetGoResumes) {
    struct Case {
        const char* name;
        const char* firstReleased;
        const char* lastReleased;
    };
    for (const Case& c :
         {Case{"in order taken", "window", "ad screen"}, Case{"reversed", "ad screen", "window"}}) {
        SCOPED_TRACE(c.name);
        // The watcher is shared by both cases, so the notices of the first must not leak into the
        // second.
        watcher->pauses.clear();
        FrameLoop::HoldPause("window", true);
        FrameLoop::HoldPause("ad screen", true);
        // Holds are kept per name and do not add up: the single release of this name further down
        // is enough, whichever position it has in the case.
        FrameLoop::HoldPause("ad screen", true);
        FrameLoop::HoldPause(c.firstReleased, false);
        EXPECT_TRUE(FrameLoop::IsApplicationPaused());
        EXPECT_FALSE(FrameLoop::IsPauseHeld(c.firstReleased));
        FrameLoop::HoldPause(c.firstReleased, false);
        EXPECT_TRUE(FrameLoop::IsApplicationPaused()) << "a second release of one holder frees nothing";
        FrameLoop::HoldPause(c.lastReleased, false);
        EXPECT_FALSE(FrameLoop::IsApplicationPaused());
        // Three holds and three releases give just one notice of each kind, because only the first
        // hold and the last release change the state.
        EXPECT_EQ(watcher->pauses, (std::vector<std::string>{"pause", "resume"}));
    }
}

}  // namespace
