/*
 * Pins down the order of callbacks within a frame and across an object's life. The behaviours
 * append to one shared trace, the tests step frames, and the trace is compared as a whole, so a
 * missing, extra or moved callback fails. Most tests clear the trace between stages to look at one
 * stage alone.
 */
#include "platform/core/engine.h"
#include "support/engine_fixture.h"
#include "trace_behaviour.h"

#include <gmock/gmock.h>

using namespace engine;
using testsupport::Trace;
using testsupport::TraceBehaviour;
using ::testing::ElementsAre;

namespace {

// Records the frame's phases around a TraceBehaviour: a routine step, an end-of-frame wait,
// a delayed call and a render hook.
class PhaseProbe : public Behaviour {
public:
    static Routine Steps() {
        while (true) {
            // Starting the routine runs it to this wait, so "routine" first shows in the frame
            // after Start.
            co_await NextFrame{};
            Trace().push_back("routine");
            // Resumes after the render hooks of the same frame, then loops round to wait for the
            // next one.
            co_await EndOfFrame{};
            Trace().push_back("endOfFrame");
        }
    }
    void Call() { Trace().push_back("invoke"); }

protected:
    void Start() override {
        StartRoutine(Steps());
        // With no delay and no interval the call runs once per frame, starting in the very frame
        // that runs Start.
        InvokeRepeating(&PhaseProbe::Call, 0, 0);
    }
};

class FrameOrderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The trace is a function-level static that outlives a single test, so entries of an
        // earlier test must be dropped.
        Trace().clear();
    }
};

TEST_F(FrameOrderTest, CallbacksFollowTheFrameOrder) {
    auto* go = GameObject::Create("probe");
    go->AddComponent<TraceBehaviour>();
    go->AddComponent<PhaseProbe>();
    Ctx().hooks.render.push_back([] { Trace().push_back("render"); });
    // Awake and OnEnable run inside AddComponent for an active object.
    EXPECT_THAT(Trace(), ElementsAre("b.Awake", "b.OnEnable"));

    Trace().clear();
    StepFrames(1);
    // No routine entries yet: the routine was started during this frame's Start and is waiting for
    // the next frame.
    EXPECT_THAT(Trace(), ElementsAre("b.Start", "b.Update", "invoke", "b.LateUpdate", "render"));

    Trace().clear();
    StepFrames(1);
    EXPECT_THAT(Trace(), ElementsAre("b.Update", "routine", "invoke", "b.LateUpdate", "render", "endOfFrame"));

    Trace().clear();
    Destroy(go);
    EXPECT_TRUE(Trace().empty()) << "destruction waits for the end of the frame";
    StepFrames(1);
    // A doomed object gets no more updates, routine steps or calls, only its farewells.
    EXPECT_THAT(Trace(), ElementsAre("render", "b.OnDisable", "b.OnDestroy"));
}

TEST_F(FrameOrderTest, StartAndUpdateRunInCreationOrder) {
    // The names run against the creation order, so sorting by name would not pass.
    auto* second = GameObject::Create("second");
    auto* first = GameObject::Create("first");
    auto* b = second->AddComponent<TraceBehaviour>();
    // Awake and OnEnable have already run under the default label by now; the trace is cleared
    // below for that reason.
    b->label = "x";
    auto* a = first->AddComponent<TraceBehaviour>();
    a->label = "y";
    Trace().clear();
    StepFrames(1);
    EXPECT_THAT(Trace(), ElementsAre("x.Start", "y.Start", "x.Update", "y.Update", "x.LateUpdate", "y.LateUpdate"));
}

TEST_F(FrameOrderTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    {
        // Holds back Awake and OnEnable until the scope closes, so they see the label set below.
        // The inner block is there to close it before the trace is checked.
        BuildScope scope;
        auto* b = GameObject::Create("built")->AddComponent<TraceBehaviour>();
        b->label = "set";
        EXPECT_TRUE(Trace().empty());
    }
    EXPECT_THAT(Trace(), ElementsAre("set.Awake", "set.OnEnable"));
}

TEST_F(FrameOrderTest, InactiveObjectWaitsForActivation) {
    auto* go = GameObject::Create("sleeper");
    // Must come before AddComponent, which on an active object would run Awake at once.
    go->SetActive(false);
    go->AddComponent<TraceBehaviour>();
    StepFrames(2);
    EXPECT_TRUE(Trace().empty());

    go->SetActive(true);
    StepFrames(1);
    EXPECT_THAT(Trace(), ElementsAre("b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"));

    Trace().clear();
    go->SetActive(false);
    StepFrames(1);
    EXPECT_THAT(Trace(), ElementsAre("b.OnDisable"));
}

TEST_F(FrameOrderTest, DisabledBehaviourGetsAwakeButNoStartUntilEnabled) {
    TraceBehaviour* b = nullptr;
    {
        BuildScope scope;
        b = GameObject::Create("x")->AddComponent<TraceBehaviour>();
        // Disabling inside the build scope comes before the deferred callbacks, so OnEnable is
        // withheld. Awake still runs, as it depends on the object being active and not on the
        // behaviour being enabled.
        b->SetEnabled(false);
    }
    StepFrames(1);
    EXPECT_THAT(Trace(), ElementsAre("b.Awake"));
    b->SetEnabled(true);
    StepFrames(1);
    EXPECT_THAT(Trace(), ElementsAre("b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"));
}

TEST_F(FrameOrderTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the traced object, so its Update throws first and the other one shows that
    // the frame went on.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("b")->AddComponent<TraceBehaviour>();
    StepFrames(1);
    EXPECT_TRUE(LogContains("Update failed: boom"));
    EXPECT_THAT(Trace(), ::testing::Contains("b.Update"));
}

}  // namespace
