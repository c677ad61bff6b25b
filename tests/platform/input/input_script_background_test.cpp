// A script's "background S": the game paused as a minimised window for S real seconds, with no
// frames meanwhile, then back.

#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/input/input_script.h"
#include "support/engine_fixture.h"
#include "support/pause_watcher.h"

#include <string>
#include <vector>

namespace {

using testsupport::PauseWatcher;

class InputScriptBackgroundTest : public testsupport::EngineTest {};

TEST_F(InputScriptBackgroundTest, TheGameStaysInTheBackgroundForTheRealSecondsGiven) {
    std::string error;
    auto script = engine::InputScript::Parse("background 2\nwait 1", "bg.txt", error);
    ASSERT_TRUE(script) << error;
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<PauseWatcher>();
    StepFrames(1);
    engine::InputScriptPlayer::Install(std::move(*script));
    // The frame that sends the game to the background still runs.
    const int updatesBefore = watcher->updates;
    const double start = engine::Time::RealtimeSinceStartup();
    const double gameStart = engine::Time::GameTime();

    ASSERT_TRUE(StepUntil([] { return engine::FrameLoop::IsApplicationPaused(); }, 1));
    ASSERT_TRUE(StepUntil([] { return !engine::FrameLoop::IsApplicationPaused(); }, 3));
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - start, 2, 0.05);
    EXPECT_LT(engine::Time::GameTime() - gameStart, 0.4) << "no game time passes in the background";
    EXPECT_EQ(watcher->pauses, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(watcher->updates, updatesBefore + 1) << "no frame ran in the background";
    EXPECT_TRUE(StepUntil([] { return engine::InputScriptPlayer::Finished(); }, 2));
}

}  // namespace
