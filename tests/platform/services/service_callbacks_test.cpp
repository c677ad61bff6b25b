// Service answers reach the main thread at the input step of a later frame, oldest due first,
// only after their real-time delay, and never after their service has gone.

#include "platform/services/service_callbacks.h"
#include "platform/core/context.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::ServiceCallbacks;

class ServiceCallbacksTest : public testsupport::EngineTest {};

TEST_F(ServiceCallbacksTest, DeliversInDueOrderAfterTheDelayAtTheInputStep) {
    auto owner = std::make_shared<int>(0);
    std::vector<std::string> seen;
    // A later step of the frame marks where each frame's input step ended.
    engine::Ctx().hooks.animation.push_back([&](float) { seen.push_back("animation"); });
    const double start = engine::Time::RealtimeSinceStartup();
    auto post = [&](const char* name, double delay) {
        ServiceCallbacks::Post(owner, delay, [&, name, delay] {
            EXPECT_GE(engine::Time::RealtimeSinceStartup() - start, delay) << name;
            seen.push_back(name);
        });
    };
    post("late", 0.5);
    post("first", 0.2);
    post("second", 0.2);
    post("now", 0);
    EXPECT_TRUE(seen.empty()) << "nothing runs inside the posting call";

    StepFrames(1);
    ASSERT_EQ(seen, (std::vector<std::string>{"now", "animation"}));
    StepSeconds(0.6);
    std::vector<std::string> answers;
    for (const auto& name : seen)
        if (name != "animation") answers.push_back(name);
    EXPECT_EQ(answers, (std::vector<std::string>{"now", "first", "second", "late"}));
    EXPECT_EQ(ServiceCallbacks::PendingCount(), 0);
}

TEST_F(ServiceCallbacksTest, AnswerPostedByAnAnswerWaitsForALaterFrameAndGoneOwnerDropsIt) {
    auto owner = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    std::vector<std::uint64_t> frames;
    ServiceCallbacks::Post(owner, 0, [&] {
        frames.push_back(engine::Time::FrameCount());
        ServiceCallbacks::Post(owner, 0, [&] { frames.push_back(engine::Time::FrameCount()); });
    });
    bool droppedRan = false;
    ServiceCallbacks::Post(gone, 0, [&] { droppedRan = true; });
    gone.reset();
    StepFrames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_FALSE(droppedRan);
}

}  // namespace
