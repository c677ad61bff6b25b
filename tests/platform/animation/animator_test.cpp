/*
 * Drives an Animator through simulated frames and checks its state, its time, the transforms it
 * poses and the clip events it fires. A test gets its object from Make, adds clips as states,
 * calls Play and then steps time, in small frames or in one long one. Events find their target by
 * method name, so Receiver's methods are registered up front, and the calls they record show which
 * events arrived and in what order.
 */
#include "platform/animation/animator.h"

#include "platform/core/engine.h"
#include "support/engine_fixture.h"
#include "support/vector_expect.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;
using testsupport::ExpectNear;

namespace {

// Records the clip events it receives (in `calls`, which may outlive it); "Kill" destroys its
// object (or the victim), "Throw" throws.
class Receiver : public Behaviour {
public:
    // Shared ownership lets a test keep a copy and still read the calls once the component has
    // been destroyed, as firstCalls does.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    GameObject* victim = nullptr;
    void A() { calls->push_back("A"); }
    void B() { calls->push_back("B"); }
    void C() { calls->push_back("C"); }
    void Kill() {
        calls->push_back("Kill");
        Destroy(victim ? victim : &GetGameObject());
    }
    void Throw() { throw std::runtime_error("boom"); }
};

// Runs during static initialisation, before a test plays a clip. The && chain stops at the first
// registration that returns false and leaves the later names out, so the event test asserts this
// flag before it relies on them.
const bool kRegistered =
    RegisterMethod<Receiver>("A", &Receiver::A) && RegisterMethod<Receiver>("B", &Receiver::B) &&
    RegisterMethod<Receiver>("C", &Receiver::C) && RegisterMethod<Receiver>("Kill", &Receiver::Kill) &&
    RegisterMethod<Receiver>("Throw", &Receiver::Throw);

// Events are stored in the order given, without sorting, so a test can pass them out of time
// order.
AnimationClip Clip(std::string name, float length, bool loop = false,
                   std::vector<AnimationEvent> events = {}) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

class AnimatorTest : public testsupport::EngineTest {
protected:
    // Points `receiver` at the newest component. After a second call, the first one is reached
    // through GetComponent or through a copy of its calls taken beforehand.
    Animator* Make(std::string name = "animated") {
        GameObject* go = GameObject::Create(std::move(name));
        receiver = go->AddComponent<Receiver>();
        return go->AddComponent<Animator>();
    }
    // One frame whose game step is `seconds` (at most the 1/3 s cap).
    void LongFrame(double seconds) { FrameLoop::RunFrame(seconds); }

    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, PlayGoesOnRestartsWhenFinishedAndIgnoresUnknownNames) {
    Animator* a = Make();
    a->AddState(Clip("Open", 1));
    a->AddState(Clip("Close", 1));
    EXPECT_EQ(a->CurrentState(), "");
    EXPECT_FALSE(a->IsPlaying());

    a->Play("Open");
    StepSeconds(0.5);
    a->Play("Open");  // still running: goes on
    EXPECT_NEAR(a->NormalizedTime(), 0.5f, 1e-3f);
    // Brings the total to 1.1 s on a clip of 1 s; the time is held at 1 instead of running past
    // it.
    StepSeconds(0.6);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->NormalizedTime(), 1);

    // Empties the log so that the count below covers just the call with the unknown name.
    ClearLog();
    a->Play("Missing");
    EXPECT_EQ(LogLines().size(), 1u);
    EXPECT_TRUE(LogContains("Missing"));
    EXPECT_EQ(a->CurrentState(), "Open");
    EXPECT_EQ(a->NormalizedTime(), 1);

    a->Play("Open");  // finished: starts again
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->NormalizedTime(), 0);
    StepSeconds(0.5);
    a->Play("Close");  // another state starts from 0
    EXPECT_EQ(a->CurrentState(), "Close");
    EXPECT_EQ(a->NormalizedTime(), 0);
    // The list has one entry per accepted Play, including the second call that merely went on with
    // Open. The unknown name isn't in it.
    EXPECT_THAT(a->PlayedStates(), ElementsAre("Open", "Open", "Open", "Close"));
}

TEST_F(AnimatorTest, SpeedTimeScaleAndDisablingScaleTheStep) {
    Animator* a = Make();
    a->AddState(Clip("Run", 10));
    a->Play("Run");
    a->speed = 2;
    // One second at speed 2 covers 2 s of the 10 s clip, hence 0.2.
    StepSeconds(1);
    EXPECT_NEAR(a->NormalizedTime(), 0.2f, 1e-3f);

    a->speed = 1;
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_NEAR(a->NormalizedTime(), 0.2f, 1e-3f);
    Time::SetTimeScale(2);
    StepSeconds(1);
    EXPECT_NEAR(a->NormalizedTime(), 0.4f, 1e-3f);

    Time::SetTimeScale(1);
    // Disabling the component and deactivating its object are tried in turn. Either idle second
    // would add 0.1 if the animator still advanced.
    a->SetEnabled(false);
    StepSeconds(1);
    a->SetEnabled(true);
    a->GetGameObject().SetActive(false);
    StepSeconds(1);
    EXPECT_NEAR(a->NormalizedTime(), 0.4f, 1e-3f);
}

TEST_F(AnimatorTest, PosesInterpolateAndTurnTheShortWay) {
    Animator* a = Make();
    // The inner Create puts Body under the animated object and the outer one puts Lid under Body.
    // Track paths start below the animator's own object, so its name isn't part of "Body/Lid".
    GameObject* lid =
        GameObject::Create("Lid", &GameObject::Create("Body", &a->GetTransform())->GetTransform());
    AnimationClip slide = Clip("Slide", 1);
    AnimationKey from, to;
    from.localPosition = glm::vec3(0);
    to.time = 1;
    to.localPosition = glm::vec3(2, 0, 0);
    slide.tracks.push_back({"Body/Lid", {from, to}});
    a->AddState(std::move(slide));
    a->AddState(AnimationClip::Turn("Turn", "Body/Lid", {0, 350, 0}, {0, 10, 0}, 1));
    a->AddState(AnimationClip::Turn("Snap", "Body/Lid", {0, 0, 0}, {0, 0, 90}, 0));

    a->Play("Turn");  // the first pose shows at once
    ExpectNear(lid->GetTransform().LocalEulerAngles(), {0, 350, 0});
    // From 350 to 10 degrees the short way is 20 degrees through 0, so a quarter of the turn gives
    // 355 and half gives 0. Plain interpolation of the numbers would give 265 and 180.
    StepSeconds(0.25);
    ExpectNear(lid->GetTransform().LocalEulerAngles(), {0, 355, 0}, 0.01f);
    StepSeconds(0.25);
    ExpectNear(lid->GetTransform().LocalEulerAngles(), {0, 0, 0}, 0.01f);
    StepSeconds(1);  // ended: holds the last pose
    ExpectNear(lid->GetTransform().LocalEulerAngles(), {0, 10, 0}, 0.01f);

    a->Play("Slide");
    StepSeconds(0.25);
    ExpectNear(lid->GetTransform().LocalPosition(), {0.5f, 0, 0}, 0.01f);

    a->Play("Snap");  // length 0: its end pose at once
    ExpectNear(lid->GetTransform().LocalEulerAngles(), {0, 0, 90}, 0.01f);
    // With a length of 0 there is nothing to divide the time by, so a finished state reports 1.
    StepFrames(1);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->NormalizedTime(), 1);
}

TEST_F(AnimatorTest, EventsFireOnceInOrderWhenOneFramePassesSeveral) {
    ASSERT_TRUE(kRegistered);
    Animator* a = Make();
    // The events are listed out of order but fire by time: Nobody at 0, A at 0.05, Throw at 0.1, C
    // at 0.15, B at 0.25. A name without a method and a method that throws are both logged, and
    // the events after them still fire.
    a->AddState(Clip("Open", 0.3f, false,
                     {{0.25f, "B"}, {0.05f, "A"}, {0.1f, "Throw"}, {0.15f, "C"}, {0, "Nobody"}}));
    a->Play("Open");
    EXPECT_TRUE(receiver->calls->empty());  // events fire in frame step 6
    LongFrame(0.3);
    EXPECT_THAT(*receiver->calls, ElementsAre("A", "C", "B"));
    EXPECT_TRUE(LogContains("boom"));
    EXPECT_TRUE(LogContains("Nobody"));
    // The clip has ended and doesn't loop, so another second adds no calls.
    StepSeconds(1);
    EXPECT_EQ(receiver->calls->size(), 3u);
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerPass) {
    Animator* a = Make();
    a->AddState(Clip("Spin", 0.1f, true, {{0.05f, "A"}}));
    a->Play("Spin");
    // One second holds ten passes of 0.1 s, and the single long frame then adds three more, each
    // with its own event. For a looping clip the normalised time counts passes, so it reads 13
    // instead of wrapping. Placing the event in mid-pass keeps the counts clear of rounding at the
    // loop's end.
    StepSeconds(1);
    EXPECT_EQ(receiver->calls->size(), 10u);
    LongFrame(0.3);
    EXPECT_EQ(receiver->calls->size(), 13u);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_NEAR(a->NormalizedTime(), 13.0f, 0.01f);
}

TEST_F(AnimatorTest, AnEventThatDestroysItsObjectEndsThePlayback) {
    Animator* first = Make("first");
    const auto firstCalls = receiver->calls;
    Animator* second = Make("second");
    const auto secondCalls = receiver->calls;
    // A Ref turns false once its object is destroyed, so it can be tested where the raw pointer no
    // longer may be used.
    Ref<Animator> firstRef(first), secondRef(second);
    // The first player's event destroys the second's object before the second advances.
    first->GetComponent<Receiver>()->victim = &second->GetGameObject();
    first->AddState(Clip("Go", 0.3f, false, {{0.1f, "Kill"}, {0.2f, "A"}}));
    second->AddState(Clip("Go", 0.3f, false, {{0.1f, "Kill"}, {0.2f, "A"}}));
    first->Play("Go");
    second->Play("Go");
    LongFrame(0.3);
    // The first object is still alive after its Kill, which hit the other one, so its later event
    // A fires as well.
    EXPECT_THAT(*firstCalls, ElementsAre("Kill", "A"));
    EXPECT_TRUE(secondCalls->empty());
    EXPECT_FALSE(secondRef);

    // One that destroys its own object stops the events after it.
    first->GetComponent<Receiver>()->victim = nullptr;
    firstCalls->clear();
    first->Play("Go");
    LongFrame(0.3);
    EXPECT_THAT(*firstCalls, ElementsAre("Kill"));
    EXPECT_FALSE(firstRef);
    // Runs further frames with both objects gone, to show that the loop copes without them.
    StepFrames(2);
}

}  // namespace
