/*
 * Checks a component that moves, rotates and scales objects through tweens, in two roles. As a
 * service its MoveTo, RotateTo and ScaleTo calls put a tween on the driver or on another object at
 * once; as a self-moving object it launches its own channels from its settings, when enabled or on
 * the first frame. The tests build a driver, step a fixed number of frames and then read the pose
 * or the Tween components. Frames last 1/60 s, so many checks count frames to catch the exact one
 * where something starts or ends. Loops over cases restart the engine first, because leftover
 * objects and tweens would disturb the counts.
 */
#include "effects/mrs_manager.h"

#include "platform/core/engine.h"
#include "platform/tween/tween.h"
#include "support/engine_fixture.h"
#include "support/vector_expect.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kNear = 1e-3f;
using testsupport::ExpectNear;

class MrsManagerTest : public testsupport::EngineTest {
protected:
    // A driver built as a scene would build it: its settings are in place before OnEnable.
    MRS_Manager* Build(const std::function<void(MRS_Manager&)>& configure, Transform* parent = nullptr) {
        // The scope closes as this returns and OnEnable runs then, so a channel set to start on
        // enable already has its tween when the caller gets the driver.
        BuildScope scope;
        MRS_Manager* m = GameObject::Create("driver", parent)->AddComponent<MRS_Manager>();
        configure(*m);
        return m;
    }
    MRS_Manager* Plain(Transform* parent = nullptr) {
        return Build([](MRS_Manager&) {}, parent);
    }
    // Lists the tweens on the driver's own object. A tween the driver started on another object
    // sits on that object and is not found here.
    static std::vector<Tween*> Tweens(const MRS_Manager* m) {
        return m->GetGameObject().GetComponents<Tween>();
    }
    static Tween* Only(const MRS_Manager* m) {
        const auto tweens = Tweens(m);
        // Null both for no tween and for several, so a test that expects one must check the result
        // before using it.
        return tweens.size() == 1 ? tweens.front() : nullptr;
    }
    // A looping move channel of 1 s to x = 10.
    static void LoopingMove(MRS_Manager& m) {
        // Looping keeps the tween alive, so its delay can still be read long after the launch.
        // When to start and which pauses to use are left to the caller; by default the channel
        // starts on the first frame.
        m.movementProps.moveNow = MoveNow::yes;
        m.movementProps.loopType = LoopType::loop;
        m.movementProps.moveToPosition = {10, 0, 0};
        m.movementProps.moveTime = 1;
    }
};

// [SECTION] Tween service

TEST_F(MrsManagerTest, ServiceCallsTweenTheRightObjectAtOnce) {
    struct Case {
        const char* name;
        // Says whose pose is read, the driver's or the other object's; read then picks position,
        // angles or scale.
        bool onOther;
        glm::vec3 (*read)(const Transform&);
        glm::vec3 expected;
        std::function<void(MRS_Manager&, GameObject& other, Transform& point)> call;
    };
    const auto world = [](const Transform& t) { return t.Position(); };
    const auto euler = [](const Transform& t) { return t.EulerAngles(); };
    const auto scale = [](const Transform& t) { return t.LocalScale(); };
    static constexpr auto kLinear = EaseType::linear;
    static constexpr auto kNone = LoopType::none;
    const Case cases[] = {
        {"MoveTo position",
         false,
         world,
         {1, 2, 3},
         [](auto& m, auto&, auto&) { m.MoveTo(glm::vec3(1, 2, 3), 0.5f, false, false, kLinear, kNone); }},
        {"MoveTo local position",
         false,
         world,
         {2, 2, 3},
         [](auto& m, auto&, auto&) { m.MoveTo(glm::vec3(1, 2, 3), 0.5f, true, false, kLinear, kNone); }},
        {"MoveTo point",
         false,
         world,
         {4, 0, 7},
         [](auto& m, auto&, auto& p) { m.MoveTo(&p, 0.5f, false, false, kLinear, kNone); }},
        {"MoveTo point, local",
         false,
         world,
         {4, 0, 7},
         [](auto& m, auto&, auto& p) { m.MoveTo(&p, 0.5f, true, false, kLinear, kNone); }},
        {"MoveTo object",
         true,
         world,
         {0, 5, 0},
         [](auto& m, auto& o, auto&) {
             m.MoveTo(&o, glm::vec3(0, 5, 0), 0.5f, false, false, kLinear, kNone);
         }},
        {"RotateTo",
         false,
         euler,
         {0, 90, 0},
         [](auto& m, auto&, auto&) { m.RotateTo(glm::vec3(0, 90, 0), 0.5f, false, false, kLinear, kNone); }},
        {"RotateTo object",
         true,
         euler,
         {0, 0, 45},
         [](auto& m, auto& o, auto&) {
             m.RotateTo(&o, glm::vec3(0, 0, 45), 0.5f, false, false, kLinear, kNone);
         }},
        {"ScaleTo",
         false,
         scale,
         {2, 2, 2},
         [](auto& m, auto&, auto&) { m.ScaleTo(glm::vec3(2, 2, 2), 0.5f, true, false, kLinear, kNone); }},
        {"ScaleTo object",
         true,
         scale,
         {3, 1, 1},
         [](auto& m, auto& o, auto&) {
             m.ScaleTo(&o, glm::vec3(3, 1, 1), 0.5f, true, false, kLinear, kNone);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        GameObject* parent = GameObject::Create("parent");
        // The parent's offset tells local from world targets: local (1, 2, 3) ends at world (2, 2,
        // 3). A target given as a point at (4, 0, 7) is reached there even with the local flag
        // set, because the point's place is taken in the world.
        parent->GetTransform().SetPosition({1, 0, 0});
        MRS_Manager* m = Plain(&parent->GetTransform());
        GameObject* other = GameObject::Create("other");
        GameObject* point = GameObject::Create("point");
        point->GetTransform().SetPosition({4, 0, 7});
        c.call(*m, *other, point->GetTransform());

        const Transform& tweened = c.onOther ? other->GetTransform() : m->GetTransform();
        // Checked before any frame is stepped: the call itself must add the tween, and to the
        // right object.
        EXPECT_EQ(tweened.GetGameObject().GetComponents<Tween>().size(), 1u);
        // A tween of 0.5 s takes 30 frames. After 29 it must still be short of the target, by 3
        // degrees for the turn of 90, and the next frame must land on it; a tween that ended early
        // or late fails one of the two checks.
        StepFrames(29);
        EXPECT_GT(glm::length(c.read(tweened) - c.expected), 0.01f);
        StepFrames(1);
        ExpectNear(c.read(tweened), c.expected);
    }
}

TEST_F(MrsManagerTest, ServiceCallsPassTheTimeBaseAndLoopMode) {
    struct Case {
        bool unscaleTime;
        LoopType loop;
        float timeScale;
        double seconds;
        float expectedX;
    };
    // The first two cases stop game time, so the scaled move stays at 0 while the unscaled one
    // arrives at 10. After 1.5 s a loop is halfway through its second run and a ping-pong halfway
    // back, both at 5, where a move without a loop would rest at 10. After 2 s the ping-pong is
    // back at its start.
    const Case cases[] = {
        {false, LoopType::none, 0, 1, 0},     {true, LoopType::none, 0, 1, 10},
        {false, LoopType::loop, 1, 1.5, 5},   {false, LoopType::pingPong, 1, 1.5, 5},
        {false, LoopType::pingPong, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.unscaleTime << " " << static_cast<int>(c.loop) << " " << c.seconds);
        RestartEngine();
        Time::SetTimeScale(c.timeScale);
        MRS_Manager* m = Plain();
        m->MoveTo(glm::vec3(10, 0, 0), 1, false, c.unscaleTime, EaseType::linear, c.loop);
        StepSeconds(c.seconds);
        EXPECT_NEAR(m->GetTransform().Position().x, c.expectedX, kNear);
    }
}

TEST_F(MrsManagerTest, ServiceCallsWithoutATargetAreLoggedAndIgnored) {
    MRS_Manager* m = Plain();
    // The casts choose the overload, since a bare nullptr has no type of its own. Neither call may
    // fall back to tweening the driver, which the empty list at the end shows.
    m->MoveTo(static_cast<Transform*>(nullptr), 1, false, false, EaseType::linear, LoopType::none);
    m->ScaleTo(static_cast<GameObject*>(nullptr), glm::vec3(2), 1, true, false, EaseType::linear,
               LoopType::none);
    EXPECT_TRUE(LogContains("no target point"));
    EXPECT_TRUE(LogContains("no live object"));
    EXPECT_TRUE(Tweens(m).empty());
}

TEST_F(MrsManagerTest, DestroyTweensDestroysTheOwnTweensOfThatKind) {
    MRS_Manager* m = Plain();
    GameObject* other = GameObject::Create("other");
    m->MoveTo(glm::vec3(5, 0, 0), 2, false, false, EaseType::linear, LoopType::none);
    m->RotateTo(glm::vec3(0, 90, 0), 2, false, false, EaseType::linear, LoopType::none);
    m->ScaleTo(glm::vec3(2), 2, true, false, EaseType::linear, LoopType::none);
    // This move runs on another object, so it must outlive the destruction of the driver's own
    // move tween even though it is of the same kind.
    m->MoveTo(other, glm::vec3(5, 0, 0), 2, false, false, EaseType::linear, LoopType::none);
    StepFrames(1);

    m->DestroyTweens("move");
    std::vector<std::string> kinds;
    // The list is fetched again after the destruction, as pointers kept from before it could be
    // stale. The two left over come in the order they were launched.
    for (Tween* t : Tweens(m)) kinds.emplace_back(t->Type());
    EXPECT_THAT(kinds, ::testing::ElementsAre("rotate", "scale"));
    EXPECT_EQ(other->GetComponents<Tween>().size(), 1u);

    // An unknown kind is logged and removes nothing; it must not be taken as a wish to clear them
    // all.
    m->DestroyTweens("spin");
    EXPECT_TRUE(LogContains("no tween kind 'spin'"));
    EXPECT_EQ(Tweens(m).size(), 2u);
}

// [SECTION] Self-motion

TEST_F(MrsManagerTest, EachChannelStartsOnEnableOrOnTheFirstFrame) {
    struct Case {
        bool isOnEnable;
        bool moveNow;
        std::size_t afterBuild;
        std::size_t afterFirstFrame;
    };
    // The first case must stay at 3 after a frame: a channel started on enable may not start again
    // on the first frame. The second waits for that frame, and the third never starts, because the
    // start moment does not matter while the channels are switched off.
    for (const Case c : {Case{true, true, 3, 3}, Case{false, true, 0, 3}, Case{true, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.isOnEnable << c.moveNow);
        RestartEngine();
        MRS_Manager* m = Build([&](MRS_Manager& d) {
            d.movementProps.isOnEnable = d.rotationProps.isOnEnable = d.scaleProps.isOnEnable = c.isOnEnable;
            const bool now = c.moveNow;
            d.movementProps.moveNow = now ? MoveNow::yes : MoveNow::no;
            d.rotationProps.rotateNow = now ? RotateNow::yes : RotateNow::no;
            d.scaleProps.scaleNow = now ? ScaleNow::yes : ScaleNow::no;
            // Long enough that no tween ends, and so disappears, before the counts are taken.
            d.movementProps.moveTime = d.rotationProps.rotationTime = d.scaleProps.scaleTime = 5;
        });
        EXPECT_EQ(Tweens(m).size(), c.afterBuild);
        StepFrames(1);
        EXPECT_EQ(Tweens(m).size(), c.afterFirstFrame);
    }
}

TEST_F(MrsManagerTest, ChannelLaunchesFollowTheSettings) {
    struct Case {
        const char* name;
        std::function<void(MRS_Manager&)> configure;
        TweenKind kind;
        glm::vec3 target;  // the tween's target components
        glm::vec3 placed;  // the object's pose right after the launch (position or local scale)
    };
    // The starting pose must be in place as soon as the tween is launched: a move from (-2, 0, 0)
    // already stands there, and a scale from 0.5 is already small. In the rotations mode a setting
    // of 1 gives the tween a target of 720, while the angle mode passes 90 on unchanged.
    const Case cases[] = {
        {"move",
         [](MRS_Manager& m) {
             m.movementProps.moveNow = MoveNow::yes;
             m.movementProps.moveToPosition = {5, 0, 0};
         },
         TweenKind::move,
         {5, 0, 0},
         {0, 0, 0}},
        {"move from a start",
         [](MRS_Manager& m) {
             m.movementProps.moveNow = MoveNow::yes;
             m.movementProps.moveFrom = true;
             m.movementProps.moveFromPosition = {-2, 0, 0};
             m.movementProps.moveToPosition = {5, 0, 0};
         },
         TweenKind::move,
         {5, 0, 0},
         {-2, 0, 0}},
        {"rotate by angle",
         [](MRS_Manager& m) {
             m.rotationProps.rotateNow = RotateNow::yes;
             m.rotationProps.rotationAngle = {0, 0, 90};
         },
         TweenKind::rotate,
         {0, 0, 90},
         {0, 0, 0}},
        {"rotate in whole spins",
         [](MRS_Manager& m) {
             m.rotationProps.rotateNow = RotateNow::yes;
             m.rotationProps.rotationType = RotationType::rotations;
             m.rotationProps.rotationAngle = {0, 0, 1};
         },
         TweenKind::rotate,
         {0, 0, 720},
         {0, 0, 0}},
        {"scale from to",
         [](MRS_Manager& m) {
             m.scaleProps.scaleNow = ScaleNow::yes;
             m.scaleProps.fromTo = true;
             m.scaleProps.scaleFrom = {0.5f, 0.5f, 0.5f};
             m.scaleProps.scaleTo = {2, 2, 2};
         },
         TweenKind::scale,
         {2, 2, 2},
         {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        MRS_Manager* m = Build([&](MRS_Manager& d) {
            d.movementProps.moveTime = d.rotationProps.rotationTime = d.scaleProps.scaleTime = 1;
            // An ease other than the linear default, so a channel that forgot to pass its setting
            // on would be noticed.
            d.movementProps.easeType = d.rotationProps.easeType = d.scaleProps.easeType =
                EaseType::easeInBack;
            // Starting on enable lets the tween and the pose be read without stepping a frame,
            // before any motion has begun.
            d.movementProps.isOnEnable = d.rotationProps.isOnEnable = d.scaleProps.isOnEnable = true;
            c.configure(d);
        });
        Tween* tween = Only(m);
        ASSERT_NE(tween, nullptr);
        EXPECT_EQ(tween->Kind(), c.kind);
        const TweenOptions& o = tween->Options();
        EXPECT_EQ(glm::vec3(*o.x, *o.y, *o.z), c.target);
        EXPECT_EQ(o.time, 1.0f);
        EXPECT_EQ(o.easeType, EaseType::easeInBack);
        const Transform& t = m->GetTransform();
        // A rotate case compares the position too, which must not have changed.
        EXPECT_EQ(c.kind == TweenKind::scale ? t.LocalScale() : t.Position(), c.placed);
    }

    RestartEngine();
    MRS_Manager* odd = Build([](MRS_Manager& d) {
        d.rotationProps.rotateNow = RotateNow::yes;
        d.rotationProps.isOnEnable = true;
        // A value that is neither of the two modes used above. The channel is switched on, yet it
        // must start no tween rather than pick a mode.
        d.rotationProps.rotationType = static_cast<RotationType>(2);
    });
    EXPECT_TRUE(Tweens(odd).empty());
}

TEST_F(MrsManagerTest, ReEnablingReturnsToTheHomeOrParentPositionAndMovesAgain) {
    struct Case {
        bool relativeToParent;
        bool isLocal;
        glm::vec3 restart;  // world position right after re-enabling
    };
    // The parent stands at (2, 0, 0); the driver starts at world (3, 0, 0) and moves to local (5, 0, 0).
    for (const Case c : {Case{false, false, {3, 0, 0}}, Case{false, true, {3, 0, 0}},
                         Case{true, false, {2, 0, 0}}, Case{true, true, {2, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.relativeToParent << c.isLocal);
        RestartEngine();
        GameObject* parent = GameObject::Create("parent");
        parent->GetTransform().SetPosition({2, 0, 0});
        MRS_Manager* m = Build(
            [&](MRS_Manager& d) {
                // Local 1 under a parent at 2 is world 3, the home the driver returns to. The two
                // targets below name the same world place, 7: local 5 under the parent, or 7
                // directly.
                d.GetTransform().SetLocalPosition({1, 0, 0});
                d.movementProps.moveNow = MoveNow::yes;
                d.movementProps.isOnEnable = true;
                d.movementProps.fromCurrentPosition = true;
                d.movementProps.relativeToParent = c.relativeToParent;
                d.movementProps.isLocal = c.isLocal;
                d.movementProps.moveToPosition = c.isLocal ? glm::vec3(5, 0, 0) : glm::vec3(7, 0, 0);
                d.movementProps.moveTime = 1;
            },
            &parent->GetTransform());
        // Halfway through, the driver is at x = 5, which is neither the home nor the parent's
        // position, so the check after re-enabling cannot pass by leaving it where it was.
        StepSeconds(0.5);
        m->GetGameObject().SetActive(false);
        m->GetGameObject().SetActive(true);
        ExpectNear(m->GetTransform().Position(), c.restart);
        StepSeconds(1);
        ExpectNear(m->GetTransform().Position(), {7, 0, 0});
        // Nothing may be left of the interrupted tween either; if it had survived being switched
        // off, it would pull against the new one.
        EXPECT_TRUE(Tweens(m).empty());
    }
}

TEST_F(MrsManagerTest, ATargetPointGivesTheTargetAtEveryStart) {
    for (const bool isLocal : {false, true}) {
        SCOPED_TRACE(isLocal);
        RestartEngine();
        GameObject* parent = GameObject::Create("parent");
        parent->GetTransform().SetPosition({2, 0, 0});
        GameObject* point = GameObject::Create("point");
        // A place in world space. The parent's offset of 2 must not be added to it in the local
        // case, so both cases end at the same position.
        point->GetTransform().SetPosition({6, 1, 0});
        MRS_Manager* m = Build(
            [&](MRS_Manager& d) {
                d.movementProps.moveNow = MoveNow::yes;
                d.movementProps.isOnEnable = true;
                d.movementProps.fromCurrentPosition = true;
                d.movementProps.targetPoint = &point->GetTransform();
                d.movementProps.isLocal = isLocal;
                d.movementProps.moveTime = 0.5f;
            },
            &parent->GetTransform());
        StepSeconds(0.5);
        ExpectNear(m->GetTransform().Position(), {6, 1, 0});

        // Moved while the driver is at rest. The next enable has to read the point again, and a
        // target remembered from the first start would send the driver back to (6, 1, 0).
        point->GetTransform().SetPosition({-1, 0, 0});
        m->GetGameObject().SetActive(false);
        m->GetGameObject().SetActive(true);
        StepSeconds(0.5);
        ExpectNear(m->GetTransform().Position(), {-1, 0, 0});
    }
}

TEST_F(MrsManagerTest, AStartDelayIsWaitedOnTheChannelsClock) {
    for (const bool ignoreTimeScale : {false, true}) {
        SCOPED_TRACE(ignoreTimeScale);
        RestartEngine();
        // With game time stopped, a delay on the scaled clock never passes, while one on the real
        // clock still does. The time scale is set after the restart and before the build, so it
        // applies from the channel's start.
        Time::SetTimeScale(0);
        MRS_Manager* m = Build([&](MRS_Manager& d) {
            LoopingMove(d);
            d.movementProps.isOnEnable = true;
            d.movementProps.ignoreTimeScale = ignoreTimeScale;
            d.movementProps.startDelay = true;
            d.movementProps.startMoveDelay = 0.5f;
        });
        // The delay of 0.5 s is 30 frames: still no tween after 29, then one in the next frame if
        // the channel ignores the time scale.
        StepFrames(29);
        EXPECT_TRUE(Tweens(m).empty());
        StepFrames(1);
        EXPECT_EQ(Tweens(m).size(), ignoreTimeScale ? 1u : 0u);
    }
}

TEST_F(MrsManagerTest, AFixedPauseIsWrittenIntoTheRunningTween) {
    struct Case {
        const char* name;
        std::function<void(MovementProperties&)> configure;
        // Compared exactly below, which works because the setting is copied into the tween and not
        // calculated.
        float delay;  // the move tween's start delay once the channel has settled
    };
    const Case cases[] = {
        {"fixed", [](MovementProperties& p) { p.fixMoveDelay = true, p.fixMoveDelayValue = 0.5f; }, 0.5f},
        {"fixed 0", [](MovementProperties& p) { p.fixMoveDelay = true; }, 0},
        {"fixed wins over random",
         [](MovementProperties& p) {
             p.fixMoveDelay = p.randomMoveDelay = true;
             p.fixMoveDelayValue = 0.5f;
             p.maxMoveDelayValue = 2;
         },
         0.5f},
        {"real time has no pause",
         [](MovementProperties& p) {
             p.fixMoveDelay = p.ignoreTimeScale = true;
             p.fixMoveDelayValue = 0.5f;
         },
         0},
        {"after a start delay",
         [](MovementProperties& p) {
             p.fixMoveDelay = p.startDelay = true;
             p.fixMoveDelayValue = 0.5f;
             p.startMoveDelay = 0.2f;
         },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        MRS_Manager* m = Build([&](MRS_Manager& d) {
            LoopingMove(d);
            c.configure(d.movementProps);
        });
        // This leaves room for the longest wait among the cases, a start delay of 0.2 s and the
        // 0.05 s after the launch at which the pause is written, and it still falls inside the
        // first cycle of 1 s.
        StepSeconds(0.5);
        Tween* tween = Only(m);
        ASSERT_NE(tween, nullptr);
        EXPECT_EQ(tween->delay, c.delay);
    }

    // The first cycle runs without a pause; the pause comes before each restart.
    RestartEngine();
    MRS_Manager* m = Build([](MRS_Manager& d) {
        LoopingMove(d);
        d.movementProps.fixMoveDelay = true;
        d.movementProps.fixMoveDelayValue = 0.5f;
    });
    // Thirty steps of the tween are 0.5 s, half of the way to 10.
    StepFrames(31);  // the tween's first step is on the second frame
    EXPECT_NEAR(m->GetTransform().Position().x, 5, kNear);
    StepFrames(30);  // frame 61: the cycle ends and rewinds
    EXPECT_NEAR(m->GetTransform().Position().x, 0, kNear);
    // Without the pause the second cycle would be half done by now and x would be 5.
    StepFrames(30);  // frame 91: the pause is over
    EXPECT_NEAR(m->GetTransform().Position().x, 0, kNear);
    // Frame 121: the second cycle has had its 0.5 s and is halfway again, so the pause delayed it
    // without changing its speed.
    StepFrames(30);
    EXPECT_NEAR(m->GetTransform().Position().x, 5, kNear);
}

TEST_F(MrsManagerTest, APauseForATweenThatIsGoneWritesNothing) {
    // The one-shot tween ends and is freed before the pause is written 0.05 s after the launch.
    MRS_Manager* m = Build([](MRS_Manager& d) {
        d.movementProps.moveNow = MoveNow::yes;
        d.movementProps.moveToPosition = {1, 0, 0};
        // Shorter than one frame, so the first step already completes the move and the tween is
        // gone well before the pause is due.
        d.movementProps.moveTime = 0.01f;
        d.movementProps.fixMoveDelay = true;
        d.movementProps.fixMoveDelayValue = 0.5f;
    });
    StepSeconds(0.5);
    EXPECT_TRUE(Tweens(m).empty());
    // The late write must neither bring the tween back nor disturb the place it reached.
    ExpectNear(m->GetTransform().Position(), {1, 0, 0});
}

TEST_F(MrsManagerTest, RandomPausesAreDrawnEachCycleWithinTheirBounds) {
    for (const bool startDelay : {false, true}) {
        SCOPED_TRACE(startDelay);
        RestartEngine();
        MRS_Manager* m = Build([&](MRS_Manager& d) {
            LoopingMove(d);
            d.movementProps.moveTime = 0.5f;
            d.movementProps.randomMoveDelay = true;
            d.movementProps.minMoveDelayValue = 0;
            d.movementProps.maxMoveDelayValue = 2;
            // With a start delay the tween appears later, and the drawing of pauses has to work
            // from that start as well.
            d.movementProps.startDelay = startDelay;
            d.movementProps.startMoveDelay = 0.3f;
        });
        std::set<float> pauses;
        // Thirty seconds of frames. A cycle lasts at most 0.5 s of movement and 2 s of pause, so
        // there are at least eleven or so, well above the five different pauses asked for.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            StepFrames(1);
            // No tween exists while the start delay runs, so those frames are skipped. The set
            // keeps a pause once, however many frames it is seen in.
            if (Tween* t = Only(m)) pauses.insert(t->delay);
        }
        // The tween has no pause until the first draw is written into it, so 0 does not count as a
        // drawn value.
        pauses.erase(0.0f);
        EXPECT_GE(pauses.size(), 5u);
        for (const float pause : pauses) {
            EXPECT_GE(pause, 0.0f);
            // The small margin over the maximum of 2 leaves room at the upper bound.
            EXPECT_LE(pause, 2.01f);
        }
    }
}

TEST_F(MrsManagerTest, TheEditorHooksKeepExclusiveSwitchesApart) {
    MovementProperties move;
    // Both switches are set by hand to stand for one being turned on while the other was. The hook
    // called next tells which one changed last: that one stays on and the other is cleared.
    move.fixMoveDelay = move.randomMoveDelay = true;
    move.OnFixChange();
    EXPECT_TRUE(move.fixMoveDelay);
    EXPECT_FALSE(move.randomMoveDelay);
    move.randomMoveDelay = true;
    move.OnRandomChange();
    EXPECT_FALSE(move.fixMoveDelay);

    move.moveFrom = move.fromCurrentPosition = true;
    // The same rule for the two ways to choose a starting place: a given position and the current
    // one exclude each other, and the last one switched on wins.
    move.OnMoveFromChanged();
    EXPECT_FALSE(move.fromCurrentPosition);
    move.fromCurrentPosition = true;
    move.OnFromCurrentPositionChanged();
    EXPECT_FALSE(move.moveFrom);
    move.OnMoveFromChanged();  // moveFrom is off: nothing changes
    EXPECT_TRUE(move.fromCurrentPosition);

    RotationProperties rotation;
    // Rotation and scale have their own copies of these hooks, so each gets one check, in opposite
    // directions.
    rotation.fixRotationDelay = rotation.randomRotationDelay = true;
    rotation.OnRandomChange();
    EXPECT_FALSE(rotation.fixRotationDelay);
    ScaleProperties scale;
    scale.fixScaleDelay = scale.randomScaleDelay = true;
    scale.OnFixChange();
    EXPECT_FALSE(scale.randomScaleDelay);
    EXPECT_EQ(scale.easeType, EaseType::linear);
}

}  // namespace
