/*
 * Checks coroutines run by a behaviour: when the first step and each resumption happen, how waits
 * relate to game and real time, how one routine awaits another, and what ends a routine early. The
 * routines append to the runner's step list, and the tests step frames and compare that list.
 * Several tests finish by asking the scheduler for its entry count, since an ended routine must
 * leave nothing behind.
 */
#include "platform/core/engine.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> steps;

    // Static, with the runner passed as a pointer: the coroutine keeps only that pointer, so it
    // must not be resumed once the runner is gone.
    static Routine WaitGame(Runner* self, float seconds) {
        self->steps.push_back("begin");
        co_await WaitForSeconds{seconds};
        self->steps.push_back("game");
    }
    static Routine WaitReal(Runner* self, float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        self->steps.push_back("real");
    }
    static Routine Child(Runner* self) {
        self->steps.push_back("child begin");
        co_await NextFrame{};
        self->steps.push_back("child end");
    }
    static Routine Parent(Runner* self) {
        self->steps.push_back("parent begin");
        // The child's first step runs at once, inside the parent's own step; the parent goes on in
        // the same frame in which the child ends.
        co_await Child(self);
        self->steps.push_back("parent end");
    }
    // Takes a pointer, so the test can change the flag while the routine is waiting.
    static Routine Until(Runner* self, bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        self->steps.push_back("until");
    }
    static Routine Forever(Runner* self) {
        while (true) {
            co_await NextFrame{};
            self->steps.push_back("tick");
        }
    }
    static Routine Fails(Runner* self) {
        co_await Child(self);
        // Reached only after the child has ended normally, so the exception leaves the outer
        // routine one frame after its start.
        throw std::runtime_error("routine broke");
    }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    Runner* MakeRunner() { return GameObject::Create("runner")->AddComponent<Runner>(); }
    // Frames until the runner has recorded `step`; -1 when it never does within `limit` frames.
    int FramesUntil(Runner* runner, const std::string& step, int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            StepFrames(1);
            // Looked up after the step, so a result of 1 means the first frame stepped here.
            if (std::find(runner->steps.begin(), runner->steps.end(), step) != runner->steps.end()) return frame;
        }
        return -1;
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    Runner* r = MakeRunner();
    r->StartRoutine(Runner::WaitGame(r, 1));
    EXPECT_THAT(r->steps, ::testing::ElementsAre("begin"));
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    struct Case {
        float scale;
        int gameFrames;  // frames until a 1 s game-time wait is over; -1 = never
    };
    for (const Case c : {Case{1, 60}, Case{2, 30}, Case{0, -1}}) {
        SCOPED_TRACE(c.scale);
        // Each case gets a fresh engine, so time scale, clock and objects of the previous case do
        // not carry over. The runners must be made after this.
        RestartEngine();
        Time::SetTimeScale(c.scale);
        Runner* game = MakeRunner();
        game->StartRoutine(Runner::WaitGame(game, 1));
        // One game second takes 60 frames at scale 1 and 30 at scale 2. At scale 0 it never
        // passes, so the search gives up after 120 frames and returns -1.
        EXPECT_EQ(FramesUntil(game, "game", 120), c.gameFrames);

        Runner* real = MakeRunner();
        real->StartRoutine(Runner::WaitReal(real, 1));
        // Counted from this routine's own start, and 60 in all cases, as the time scale does not
        // touch real time.
        EXPECT_EQ(FramesUntil(real, "real", 120), 60);
    }
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    Runner* r = MakeRunner();
    r->StartRoutine(Runner::Parent(r));
    EXPECT_THAT(r->steps, ::testing::ElementsAre("parent begin", "child begin"));
    StepFrames(1);
    EXPECT_THAT(r->steps, ::testing::ElementsAre("parent begin", "child begin", "child end", "parent end"));
}

TEST_F(RoutineTest, WaitUntilIsCheckedFromTheNextFrame) {
    Runner* r = MakeRunner();
    // True from the start, yet the routine still waits a frame: the condition is not tested inside
    // the start call.
    bool flag = true;
    r->StartRoutine(Runner::Until(r, &flag));
    EXPECT_TRUE(r->steps.empty());
    StepFrames(1);
    EXPECT_THAT(r->steps, ::testing::ElementsAre("until"));

    flag = false;
    r->steps.clear();
    r->StartRoutine(Runner::Until(r, &flag));
    StepFrames(5);
    EXPECT_TRUE(r->steps.empty());
    flag = true;
    StepFrames(1);
    EXPECT_THAT(r->steps, ::testing::ElementsAre("until"));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    Runner* r = MakeRunner();
    RoutineHandle a = r->StartRoutine(Runner::Forever(r));
    r->StartRoutine(Runner::Forever(r));
    StepFrames(1);
    // Two routines of the same function run side by side, one tick each per frame.
    EXPECT_EQ(r->steps.size(), 2u);
    r->StopRoutine(a);
    r->steps.clear();
    StepFrames(1);
    EXPECT_EQ(r->steps.size(), 1u);
    r->StopAllRoutines();
    r->StopRoutine(a);  // stale handle: harmless
    r->steps.clear();
    StepFrames(3);
    EXPECT_TRUE(r->steps.empty());
}

TEST_F(RoutineTest, RoutinesEndWhenTheObjectIsDeactivatedOrDestroyed) {
    Runner* r = MakeRunner();
    Ref<Runner> ref(r);
    r->StartRoutine(Runner::Parent(r));
    r->GetGameObject().SetActive(false);
    // Switched off and on again before any frame runs: deactivation has already ended the routine,
    // and activation does not bring it back.
    r->GetGameObject().SetActive(true);
    StepFrames(2);
    EXPECT_THAT(r->steps, ::testing::ElementsAre("parent begin", "child begin"));

    r->StartRoutine(Runner::Forever(r));
    Destroy(&r->GetGameObject());
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Ctx().scheduler.EntryCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    Runner* r = MakeRunner();
    r->GetGameObject().SetActive(false);
    // A refused start is told by a null handle and a log line, not by an exception.
    EXPECT_TRUE(r->StartRoutine(Runner::Forever(r)).IsNull());
    EXPECT_TRUE(LogContains("not started"));
}

TEST_F(RoutineTest, AnErrorInAChildEndsTheRoutineAndIsLogged) {
    Runner* r = MakeRunner();
    r->StartRoutine(Runner::Fails(r));
    StepFrames(2);
    EXPECT_TRUE(LogContains("routine broke"));
    EXPECT_EQ(Ctx().scheduler.EntryCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndDestroyItsOwner) {
    struct SelfStopper : Behaviour {
        int ticks = 0;
        static Routine Run(SelfStopper* self) {
            while (true) {
                co_await NextFrame{};
                if (++self->ticks == 2) {
                    // The routine stops itself while its own code is running. The next line still
                    // uses its parameter, so the coroutine's state must live on until it suspends
                    // again, and after that it must not be resumed.
                    self->StopAllRoutines();
                    Destroy(&self->GetGameObject());
                }
            }
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->StartRoutine(SelfStopper::Run(s));
    // More frames than the two ticks needed, so a wrong resumption after the end would have time
    // to show.
    StepFrames(5);
    EXPECT_EQ(Ctx().scheduler.EntryCount(), 0u);
    EXPECT_EQ(Ctx().objects.size(), 0u);
}

}  // namespace
