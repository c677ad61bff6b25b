/*
 * Checks calls delayed through MyUtility::Invoke, which takes a carrier component, a function or
 * SceneEvent, and a delay in seconds. The tests count or record callbacks while the fixture steps
 * frames by hand, so the expected timing can be given as exact frames. Callbacks write to locals
 * by reference, so those locals must outlive every frame in which a call may still run.
 */
#include "effects/my_utility.h"

#include "platform/core/engine.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Carrier : public Behaviour {};

class MyUtilityTest : public testsupport::EngineTest {
protected:
    Carrier* MakeCarrier() { return GameObject::Create("carrier")->AddComponent<Carrier>(); }
    // Frames until `count` first becomes 1; -1 when it does not within `limit` frames.
    int FramesUntilCalled(const int& count, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            StepFrames(1);
            if (count > 0) return frame;
        }
        return -1;
    }
};

TEST_F(MyUtilityTest, RunsOnceAfterTheDelayInGameTimeAndNeverInsideTheCall) {
    struct Case {
        bool asEvent;
        float delay;
        float timeScale;
        int frame;  // the frame it runs in; -1 = never
    };
    // A frame is 1/60 s of game time at scale 1: 0.5 s takes 30 frames, scale 2 halves that to 15,
    // and scale 0 never gets there.
    const Case cases[] = {
        {false, 0, 1, 1}, {true, 0, 1, 1}, {false, 0.5f, 1, 30}, {true, 0.5f, 2, 15}, {false, 0.5f, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.asEvent ? "event " : "action ") << c.delay << " x" << c.timeScale);
        RestartEngine();
        Time::SetTimeScale(c.timeScale);
        Carrier* carrier = MakeCarrier();
        int count = 0;
        if (c.asEvent) {
            // The event dies with this block, before any frame is stepped, so the pending call
            // must not depend on the caller's copy.
            SceneEvent e;
            e.AddListener([&count] { ++count; });
            MyUtility::Invoke(carrier, e, c.delay);
        } else {
            MyUtility::Invoke(
                carrier, [&count] { ++count; }, c.delay);
        }
        EXPECT_EQ(count, 0);
        EXPECT_EQ(FramesUntilCalled(count, 120), c.frame);
        // Two more seconds would expose a call that repeats, or a late one in the paused case.
        StepSeconds(2);
        EXPECT_EQ(count, c.frame < 0 ? 0 : 1);
    }
}

TEST_F(MyUtilityTest, CallsOnOneCarrierRunIndependentlyInDelayOrder) {
    Carrier* carrier = MakeCarrier();
    std::vector<std::string> order;
    // The longer delay is requested first, so request order and delay order differ.
    MyUtility::Invoke(
        carrier, [&order] { order.push_back("after 2"); }, 2);
    MyUtility::Invoke(
        carrier, [&order] { order.push_back("after 0.5"); }, 0.5f);
    StepSeconds(3);
    EXPECT_THAT(order, ::testing::ElementsAre("after 0.5", "after 2"));
}

TEST_F(MyUtilityTest, ACallIsDroppedWhenItsCarriersObjectGoesFirst) {
    struct Case {
        const char* name;
        void (*end)(Carrier&);
        int calls;
    };
    const Case cases[] = {
        {"object deactivated", [](Carrier& c) { c.GetGameObject().SetActive(false); }, 0},
        {"object destroyed", [](Carrier& c) { Destroy(&c.GetGameObject()); }, 0},
        {"carrier destroyed", [](Carrier& c) { Destroy(&c); }, 0},
        {"only the carrier disabled", [](Carrier& c) { c.SetEnabled(false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        Carrier* carrier = MakeCarrier();
        int count = 0;
        SceneEvent e;
        e.AddListener([&count] { ++count; });
        MyUtility::Invoke(
            carrier, [&count] { ++count; }, 0.5f);
        MyUtility::Invoke(carrier, e, 0.5f);
        // Half of the 0.5 s delay has passed, so both calls are still pending when the carrier's
        // state changes.
        StepSeconds(0.25);
        c.end(*carrier);
        StepSeconds(1);
        EXPECT_EQ(count, 2 * c.calls);
    }
}

TEST_F(MyUtilityTest, EmptyCallsWaitAndEndQuietly) {
    Carrier* carrier = MakeCarrier();
    // Calling an empty std::function throws, so the wait has to end without invoking it.
    MyUtility::Invoke(carrier, std::function<void()>{}, 0.1f);
    MyUtility::Invoke(carrier, SceneEvent{}, 0.1f);
    MyUtility::Invoke(
        nullptr, [] {}, 0.1f);
    EXPECT_TRUE(LogContains("no behaviour to carry it"));
    ClearLog();
    StepSeconds(0.5);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(Ctx().scheduler.EntryCount(), 0u);
}

}  // namespace
