/*
 * Runs tweens on a simulated clock of 60 frames a second and compares the object's transform with
 * values worked out by hand. A test launches a tween, steps frames or seconds, then reads the
 * position, angles or scale and the Tween components still attached. Tests with several cases
 * restart the engine for each one and make their objects after the restart. The last tests cover
 * options given by name and a launch without an object.
 */
#include "platform/tween/tween.h"

#include "platform/core/engine.h"
#include "platform/math/ease.h"
#include "support/engine_fixture.h"
#include "support/vector_expect.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

constexpr float kNear = 1e-3f;
using testsupport::ExpectNear;

class TweenTest : public testsupport::EngineTest {
protected:
    GameObject* Make(Transform* parent = nullptr) { return GameObject::Create("tweened", parent); }
    // The object's world x after each of `frames` frames (index 0 is after the first frame).
    std::vector<float> TrackX(GameObject* go, int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            xs.push_back(go->GetTransform().Position().x);
        }
        return xs;
    }
};

TEST_F(TweenTest, MoveReachesItsTargetAfterItsDelayAndTime) {
    struct Case {
        EaseType ease;
        float delay;
    };
    for (const Case c :
         {Case{EaseType::linear, 0}, Case{EaseType::easeOutBack, 0}, Case{EaseType::linear, 0.5f}}) {
        SCOPED_TRACE(EaseTypeName(c.ease));
        SCOPED_TRACE(c.delay);
        RestartEngine();
        GameObject* go = Make();
        ASSERT_NE(Tween::MoveTo(go, {.x = 10, .time = 1, .easeType = c.ease, .delay = c.delay}), nullptr);
        // A delay of 0.5 s is 30 frames, so 91 positions are recorded for that case and 61 for the
        // others.
        const int delayFrames = static_cast<int>(c.delay * 60);
        const std::vector<float> xs = TrackX(go, delayFrames + 61);

        for (int f = 0; f < delayFrames; ++f) EXPECT_EQ(xs[f], 0.0f);
        // Index 29 is the 30th frame after the delay, which is 0.5 s into the run of 1 s.
        EXPECT_NEAR(xs[delayFrames + 29], 10 * Ease(c.ease, 0.5f), kNear);
        EXPECT_NE(xs[delayFrames + 58], 10.0f);
        // Compared exactly, because the last step must land on the target and not merely near it;
        // one frame earlier it is not there yet.
        EXPECT_EQ(xs[delayFrames + 59], 10.0f);
        EXPECT_EQ(xs[delayFrames + 60], 10.0f);
        const float highest = *std::max_element(xs.begin(), xs.end());
        // This curve overshoots before it settles, so x has to pass 10.5 on the way; a linear run
        // must not pass 10.
        if (c.ease == EaseType::easeOutBack)
            EXPECT_GT(highest, 10.5f);
        else
            EXPECT_EQ(highest, 10.0f);
        // A finished tween removes its own component.
        EXPECT_TRUE(go->GetComponents<Tween>().empty());
    }
}

TEST_F(TweenTest, LocalTargetsAreInTheParentsSpace) {
    struct Case {
        TweenKind kind;
        bool isLocal;
        glm::vec3 target;
        glm::vec3 local;
        glm::vec3 world;
    };
    // The parent stands at (5, 0, 0), turned 90 degrees about y: local +x is world -z.
    const Case cases[] = {
        {TweenKind::move, false, {1, 2, 3}, {-3, 2, -4}, {1, 2, 3}},
        {TweenKind::move, true, {1, 2, 3}, {1, 2, 3}, {8, 2, -1}},
        {TweenKind::rotate, false, {0, 180, 0}, {0, 90, 0}, {0, 180, 0}},
        {TweenKind::rotate, true, {0, 45, 0}, {0, 45, 0}, {0, 135, 0}},
    };
    // In the first case the target is (-4, 2, 3) from the parent in world axes. World z is local
    // -x and world x is local z, which gives (-3, 2, -4). Angles about y add up: the parent's 90
    // and a local 45 make 135.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TweenKindName(c.kind)) + (c.isLocal ? " local" : " world"));
        RestartEngine();
        GameObject* parent = Make();
        parent->GetTransform().SetPosition({5, 0, 0});
        parent->GetTransform().SetEulerAngles({0, 90, 0});
        GameObject* go = Make(&parent->GetTransform());
        Tween::Launch(
            go, c.kind,
            {.x = c.target.x, .y = c.target.y, .z = c.target.z, .time = 0.5f, .isLocal = c.isLocal});
        StepSeconds(0.5);
        const Transform& t = go->GetTransform();
        ExpectNear(c.kind == TweenKind::move ? t.LocalPosition() : t.LocalEulerAngles(), c.local);
        ExpectNear(c.kind == TweenKind::move ? t.Position() : t.EulerAngles(), c.world);
    }
}

TEST_F(TweenTest, GameTimeStopsAtTimeScaleZeroWhileRealTimeGoesOn) {
    struct Case {
        bool ignoreTimeScale;
        float delay;
        float expectedX;
    };
    // A start delay is waited in game time, even by a real-time tween.
    for (const Case c : {Case{false, 0, 0}, Case{true, 0, 10}, Case{true, 0.5f, 0}}) {
        SCOPED_TRACE(c.ignoreTimeScale);
        SCOPED_TRACE(c.delay);
        RestartEngine();
        Time::SetTimeScale(0);
        GameObject* go = Make();
        Tween::MoveTo(go, {.x = 10, .time = 1, .ignoreTimeScale = c.ignoreTimeScale, .delay = c.delay});
        // Twice the length of the run, so an object still at 0 has been held and is not just late.
        StepSeconds(2);
        EXPECT_EQ(go->GetTransform().Position().x, c.expectedX);
    }
}

TEST_F(TweenTest, LoopsWaitTheStartDelayBeforeEachRestart) {
    struct Case {
        LoopType loop;
        // Frames count from 1 here, while the tracked positions count from 0.
        std::vector<std::pair<int, float>> xAtFrame;
    };
    // Runs of 1 s to x = 10 with a delay of 0.5 s written after the launch: the first run starts
    // at once, a loop rewinds and then pauses, a ping-pong pauses at each end.
    const Case cases[] = {
        {LoopType::loop, {{30, 5}, {60, 0}, {75, 0}, {90, 0}, {120, 5}, {149, 9.8333f}, {150, 0}, {165, 0}}},
        {LoopType::pingPong, {{30, 5}, {60, 10}, {75, 10}, {90, 10}, {120, 5}, {150, 0}, {180, 0}, {210, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop == LoopType::loop ? "loop" : "pingPong");
        RestartEngine();
        GameObject* go = Make();
        int completions = 0;
        Tween* tween =
            Tween::MoveTo(go, {.x = 10, .time = 1, .loopType = c.loop, .onComplete = [&] { ++completions; }});
        // Set after the launch, so the first run does not wait; the delay applies from the first
        // restart on.
        tween->delay = 0.5f;
        const std::vector<float> xs = TrackX(go, 210);
        for (const auto& [frame, x] : c.xAtFrame) EXPECT_NEAR(xs[frame - 1], x, kNear) << "frame " << frame;
        // Both kinds end a run at frames 60 and 150. The next end would be frame 240, past the 210
        // that are tracked.
        EXPECT_EQ(completions, 2);
        EXPECT_EQ(go->GetComponents<Tween>().size(), 1u);
    }
}

TEST_F(TweenTest, TheDelayIsReadWhenEachRestartsWaitBegins) {
    GameObject* go = Make();
    Ref<Tween> tween = Tween::MoveTo(go, {.x = 10, .time = 0.5f, .loopType = LoopType::loop});
    StepFrames(10);
    tween->delay = 0.5f;  // the run ending at frame 30 waits it: the next run begins at frame 60
    StepFrames(35);
    tween->delay = 0;  // written during that wait: it changes only the next restart
    // 45 frames have passed, so index 0 is frame 46 and a frame's index is its number minus 46.
    const std::vector<float> xs = TrackX(go, 60);
    EXPECT_EQ(xs[60 - 46], 0.0f);         // frame 60: the second run begins
    EXPECT_NEAR(xs[75 - 46], 5, kNear);   // halfway through it
    EXPECT_NEAR(xs[105 - 46], 5, kNear);  // the third run began at frame 90, without a pause
}

TEST_F(TweenTest, DestroyingTheTweenStopsIt) {
    for (const bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "Tween::Stop" : "Destroy");
        RestartEngine();
        GameObject* go = Make();
        Tween* move = Tween::MoveTo(go, {.x = 10, .time = 1, .loopType = LoopType::pingPong});
        // A second tween of another kind: Stop must end both, while Destroy must end just the one
        // it is given.
        Tween::ScaleTo(go, {.x = 2, .y = 2, .z = 2, .time = 5});
        StepSeconds(0.5);
        if (byStop)
            EXPECT_EQ(Tween::Stop(go), 2);
        else
            Destroy(move);
        const glm::vec3 position = go->GetTransform().Position();
        StepSeconds(2);
        EXPECT_EQ(go->GetTransform().Position(), position);
        // The scale tween lasts 5 s and 2.5 s have passed, so after Destroy it is still attached.
        EXPECT_EQ(go->GetComponents<Tween>().size(), byStop ? 0u : 1u);
    }
}

TEST_F(TweenTest, DestroyingTheObjectMidTweenIsSafe) {
    for (const bool fromCallback : {false, true}) {
        SCOPED_TRACE(fromCallback ? "from the end callback" : "mid-run");
        RestartEngine();
        GameObject* go = Make();
        int completions = 0;
        // A Ref and not a plain pointer, because the tween goes away with its object and the
        // handle is tested afterwards.
        Ref<Tween> tween = Tween::MoveTo(
            go, {.x = 10, .time = 0.5f, .loopType = LoopType::loop, .onComplete = [&completions, go] {
                     ++completions;
                     Destroy(go);
                 }});
        StepSeconds(0.25);
        if (!fromCallback) Destroy(go);
        // Long enough for two more runs, so a count of 1 shows that the loop did not go on after
        // its object was destroyed.
        StepSeconds(1);
        EXPECT_FALSE(tween);
        if (Tween* t = tween.Get())
            t->delay = 1;  // what a driver's pause does: a stale handle writes nothing
        EXPECT_EQ(completions, fromCallback ? 1 : 0);
    }
}

TEST_F(TweenTest, RotationTakesTheShortWayAndKeepsFurtherTurnsAsSpin) {
    struct Case {
        float startY;
        float targetY;
        float midY;
        float endY;
    };
    // From 10 to 350 the short way is 20 degrees back through 0, and from 350 to 10 it is 20
    // forward. A target of 720 ends where it began, and the 180 halfway shows that the object did
    // turn.
    for (const Case c :
         {Case{0, 90, 45, 90}, Case{10, 350, 0, 350}, Case{350, 10, 0, 10}, Case{0, 720, 180, 0}}) {
        SCOPED_TRACE(c.targetY);
        RestartEngine();
        GameObject* go = Make();
        go->GetTransform().SetEulerAngles({0, c.startY, 0});
        Tween::RotateTo(go, {.y = c.targetY, .time = 1});
        StepSeconds(0.5);
        EXPECT_NEAR(go->GetTransform().EulerAngles().y, c.midY, kNear);
        StepSeconds(0.5);
        EXPECT_NEAR(go->GetTransform().EulerAngles().y, c.endY, kNear);
    }

    GameObject* go = Make();
    go->GetTransform().SetEulerAngles({30, 40, 0});
    // Just z is given, so x and y must keep their starting angles of 30 and 40.
    Tween::RotateTo(go, {.z = 90, .time = 0.5f});
    StepSeconds(0.5);
    ExpectNear(go->GetTransform().EulerAngles(), {30, 40, 90});
}

TEST_F(TweenTest, ANewerTweenOfAKindTakesOverFromTheRunningOne) {
    GameObject* go = Make();
    Tween::MoveTo(go, {.x = 10, .time = 2});
    Tween::ScaleTo(go, {.x = 3, .time = 1.5f});
    StepSeconds(0.5);
    Tween* newer = Tween::MoveTo(go, {.y = 5, .time = 0.5f});
    // The replaced tween is still attached right after the launch; it goes during the next frame.
    EXPECT_EQ(go->GetComponents<Tween>().size(), 3u);
    StepFrames(1);
    EXPECT_THAT(go->GetComponents<Tween>(), ::testing::Contains(newer));
    EXPECT_EQ(go->GetComponents<Tween>().size(), 2u);
    StepSeconds(1);
    // The older tween made its last step in the frame the newer one began (frame 31 of 120).
    ExpectNear(go->GetTransform().Position(), {10.0f * 31 / 120, 5, 0});
    // The scale tween is of another kind and must run to its end undisturbed.
    EXPECT_NEAR(go->GetTransform().LocalScale().x, 3, kNear);
}

TEST_F(TweenTest, NamedValuesGiveTheOptions) {
    // Names are matched without regard to case, and a curve or loop type may be given as text.
    const TweenOptions all = TweenArgs()
                                 .Set("X", 1)
                                 .Set("z", 2.5)
                                 .Set("time", 0.25f)
                                 .Set("IsLocal", true)
                                 .Set("ignoreTimeScale", true)
                                 .Set("easeType", "easeOutBack")
                                 .Set("loopType", "pingPong")
                                 .Set("delay", 0.5f)
                                 .ToOptions();
    EXPECT_EQ(all.x, 1.0f);
    // An axis that was not set stays empty and does not become 0, which would be a real target.
    EXPECT_FALSE(all.y.has_value());
    EXPECT_EQ(all.z, 2.5f);
    EXPECT_EQ(all.time, 0.25f);
    EXPECT_TRUE(all.isLocal);
    EXPECT_TRUE(all.ignoreTimeScale);
    EXPECT_EQ(all.easeType, EaseType::easeOutBack);
    EXPECT_EQ(all.loopType, LoopType::pingPong);
    EXPECT_EQ(all.delay, 0.5f);

    struct Case {
        TweenArgs args;
        EaseType ease;
        LoopType loop;
        // In the cases that log, the bad entry is passed over and the defaults stay: a linear
        // curve and no loop.
        const char* logged;  // null: nothing logged
    };
    const Case cases[] = {
        {TweenArgs().Set("easetype", EaseType::easeInBack).Set("looptype", LoopType::loop),
         EaseType::easeInBack, LoopType::loop, nullptr},
        {TweenArgs().Set("EASETYPE", "EASEINOUTSINE").Set("looptype", "NONE"), EaseType::easeInOutSine,
         LoopType::none, nullptr},
        {TweenArgs().Set("easetype", "wobbly"), EaseType::linear, LoopType::none,
         "no curve is named 'wobbly'"},
        {TweenArgs().Set("looptype", 2), EaseType::linear, LoopType::none,
         "'looptype' has a value of the wrong type"},
        {TweenArgs().Set("speed", 3), EaseType::linear, LoopType::none, "'speed' is not known"},
    };
    for (const Case& c : cases) {
        // Clears what the case before has logged, since some cases demand an empty log.
        ClearLog();
        const TweenOptions options = c.args.ToOptions();
        EXPECT_EQ(options.easeType, c.ease);
        EXPECT_EQ(options.loopType, c.loop);
        if (c.logged)
            EXPECT_TRUE(LogContains(c.logged)) << c.logged;
        else
            EXPECT_TRUE(LogLines().empty());
    }

    TweenArgs args;
    // Setting "X" replaces the value of "x" but keeps the first spelling and its place in the
    // order.
    args.Set("x", 1).Set("time", 2).Set("X", 3);
    EXPECT_THAT(args.Names(), ::testing::ElementsAre("x", "time"));
    EXPECT_EQ(args.ToOptions().x, 3.0f);
}

TEST_F(TweenTest, ATweenIsRefusedWithoutALiveObject) {
    // A null object gives a null tween and a log line, so a caller has to check the result before
    // using it.
    EXPECT_EQ(Tween::MoveTo(nullptr, {.x = 1}), nullptr);
    EXPECT_TRUE(LogContains("no live object"));
}

}  // namespace
