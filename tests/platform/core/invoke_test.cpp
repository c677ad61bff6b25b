/*
 * Checks delayed and repeating method calls: when they fall due, how they are cancelled, and what
 * happens to them when the object is deactivated or destroyed. Calls can be named by method
 * pointer or by a registered string, and both must reach the same entry.
 */
#include "platform/core/engine.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class Caller : public Behaviour {
public:
    int calls = 0;
    int otherCalls = 0;
    void Call() { ++calls; }
    void Other() { ++otherCalls; }
};

// Runs during static initialization, before any test, and makes the method callable by string.
// Other is not registered and can be reached by pointer only.
const bool kRegistered = RegisterMethod<Caller>("Call", &Caller::Call);

class InvokeTest : public testsupport::EngineTest {
protected:
    Caller* MakeCaller() { return GameObject::Create("caller")->AddComponent<Caller>(); }
};

TEST_F(InvokeTest, ZeroDelayNeverRunsInsideInvoke) {
    Caller* c = MakeCaller();
    c->Invoke(&Caller::Call, 0);
    EXPECT_EQ(c->calls, 0);
    EXPECT_TRUE(c->IsInvoking(&Caller::Call));
    StepFrames(1);
    EXPECT_EQ(c->calls, 1);
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(InvokeTest, DelaysAreGameTime) {
    Caller* c = MakeCaller();
    c->Invoke(&Caller::Call, 1);
    // At 60 frames a second, 59 frames make about 0.983 s, just short of the delay; the next frame
    // reaches it.
    StepFrames(59);
    EXPECT_EQ(c->calls, 0);
    StepFrames(1);
    EXPECT_EQ(c->calls, 1);

    // A time scale of 0 stops game time, so the half-second delay is not reached in three seconds
    // of stepping.
    Time::SetTimeScale(0);
    c->Invoke(&Caller::Call, 0.5f);
    StepSeconds(3);
    EXPECT_EQ(c->calls, 1);
}

TEST_F(InvokeTest, RepeatingCallsAndCancel) {
    Caller* c = MakeCaller();
    c->InvokeRepeating(&Caller::Call, 0.5f, 1);
    // Still pending at the end, to show that cancelling one method leaves the calls of another
    // alone.
    c->Invoke(&Caller::Other, 10);
    StepSeconds(3.5);
    EXPECT_EQ(c->calls, 4);  // at 0.5, 1.5, 2.5 and 3.5 s
    c->CancelInvoke(&Caller::Call);
    EXPECT_TRUE(c->IsInvoking());
    StepSeconds(2);
    EXPECT_EQ(c->calls, 4);
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(InvokeTest, CallsGoOnWhileInactiveAndEndWithDestruction) {
    Caller* c = MakeCaller();
    Ref<Caller> ref(c);
    c->Invoke(&Caller::Call, 0.1f);
    // Unlike routines, which end on deactivation, a pending call still fires.
    c->GetGameObject().SetActive(false);
    StepSeconds(0.5);
    EXPECT_EQ(c->calls, 1);

    c->InvokeRepeating(&Caller::Call, 0.1f, 0.1f);
    Destroy(&c->GetGameObject());
    StepSeconds(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Ctx().scheduler.EntryCount(), 0u);
}

TEST_F(InvokeTest, ByRegisteredNameIsTheSameCall) {
    ASSERT_TRUE(kRegistered);
    Caller* c = MakeCaller();
    c->Invoke("Call", 0);
    // Set by string but queried and cancelled by pointer, so both forms must resolve to one entry.
    EXPECT_TRUE(c->IsInvoking(&Caller::Call));
    c->CancelInvoke(&Caller::Call);
    EXPECT_FALSE(c->IsInvoking("Call"));
    c->Invoke("Call", 0);
    StepFrames(1);
    EXPECT_EQ(c->calls, 1);

    c->Invoke("Missing", 0);
    EXPECT_TRUE(LogContains("'Missing'"));
}

}  // namespace
