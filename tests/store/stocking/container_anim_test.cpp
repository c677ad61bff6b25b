/*
 * Opens and closes a fridge door through QV_ContainerAnim and compares the two states it keeps:
 * IsPlaying follows the last open or close call at once, while IsShownOpen follows the clip the
 * animator was told to play. Closing goes through a delayed check, so the tests step time between
 * the call and the assertion. The list of played states shows that a cancelled close plays
 * nothing.
 */
#include "store/stocking/container_anim.h"

#include "platform/core/engine.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::ElementsAre;

namespace {

class ContainerAnimTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("Fridge");
        GameObject::Create("Door", &root->GetTransform());
        animator = root->AddComponent<Animator>();
        animator->AddState(AnimationClip::Turn("Open", "Door", {0, 0, 0}, {0, 90, 0}, 0.25f));
        animator->AddState(AnimationClip::Turn("Close", "Door", {0, 90, 0}, {0, 0, 0}, 0.25f));
        door = root->AddComponent<QV_ContainerAnim>();
        door->myAnimator = animator;
        door->openAnim = "Open";
        door->closeAnim = "Close";
    }

    Animator* animator = nullptr;
    QV_ContainerAnim* door = nullptr;
};

TEST_F(ContainerAnimTest, OpensAtOnceAndClosesAfterTheRealTimeDelay) {
    door->OpenAnim();
    EXPECT_TRUE(door->IsPlaying());
    EXPECT_TRUE(door->IsShownOpen());
    EXPECT_THAT(animator->PlayedStates(), ElementsAre("Open"));
    StepSeconds(0.5);  // still marked open: the check finds nothing to do
    EXPECT_TRUE(door->IsShownOpen());
    EXPECT_NEAR(animator->GetTransform().Find("Door")->LocalEulerAngles().y, 90, 1e-3f);

    Time::SetTimeScale(0);  // the delay is real time
    door->CloseAnim();
    EXPECT_FALSE(door->IsPlaying());
    // The two steps bracket the delay: after 0.05 seconds the check has not run, after 0.15 in
    // total it has.
    StepSeconds(0.05);
    EXPECT_TRUE(door->IsShownOpen());
    StepSeconds(0.1);
    EXPECT_FALSE(door->IsShownOpen());
    EXPECT_THAT(animator->PlayedStates(), ElementsAre("Open", "Close"));
}

TEST_F(ContainerAnimTest, StaysOpenWhileHeldOrReopened) {
    door->OpenCount(1);
    door->OpenAnim();
    StepSeconds(0.2);
    door->CloseAnim();
    StepSeconds(0.2);
    EXPECT_TRUE(door->IsShownOpen());  // a holder is left
    EXPECT_EQ(door->OpenCountValue(), 1);

    door->OpenCount(-1);
    // With the count back at 0 this close could succeed, but the reopening below reaches the
    // pending check first, so neither Close nor a second Open is played.
    door->CloseAnim();
    door->OpenAnim();  // a check is pending: only marks the door open
    EXPECT_TRUE(door->IsPlaying());
    StepSeconds(0.2);
    EXPECT_TRUE(door->IsShownOpen());
    EXPECT_THAT(animator->PlayedStates(), ElementsAre("Open"));

    door->CloseAnim();
    StepSeconds(0.2);
    EXPECT_FALSE(door->IsShownOpen());
    EXPECT_THAT(animator->PlayedStates(), ElementsAre("Open", "Close"));
}

}  // namespace
