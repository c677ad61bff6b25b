/*
 * Checks how the two event types treat a subscriber list that changes: entries removed or added
 * during a raise, and entries whose owner or target is destroyed between raises.
 */
#include "platform/core/engine.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class Listener : public Behaviour {};

class EventsTest : public testsupport::EngineTest {};

TEST_F(EventsTest, SubscribersRemovedDuringARaiseAreSkippedAndNewOnesWait) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first callback, which captures it by reference, and filled in only after
    // that callback is added.
    Subscription second;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);
        // Each raise adds one more of these, and it waits for the next raise. So raise 8 calls the
        // one added during raise 7 but not its own.
        event.Add([&](int) { calls.push_back("late"); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Invoke(7);
    EXPECT_THAT(calls, ::testing::ElementsAre("first 7"));
    calls.clear();
    event.Invoke(8);
    EXPECT_THAT(calls, ::testing::ElementsAre("first 8", "late"));
}

TEST_F(EventsTest, OwnedSubscribersAreSkippedOnceTheOwnerIsDestroyed) {
    Event<> event;
    int calls = 0;
    auto* owner = GameObject::Create("owner")->AddComponent<Listener>();
    event.Add(Ref<Object>(owner), [&] { ++calls; });
    event.Invoke();
    Destroy(&owner->GetGameObject());
    StepFrames(1);
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventsTest, SceneEventCallsInOrderAndSkipsDestroyedTargets) {
    SceneEvent clicked;
    std::vector<int> calls;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    clicked.AddCall(Ref<Object>(a), [&] { calls.push_back(1); });
    clicked.AddCall(Ref<Object>(b), [&] { calls.push_back(2); });
    // A listener has no target object, so no destruction silences it.
    clicked.AddListener([&] { calls.push_back(3); });
    Destroy(a);
    StepFrames(1);
    clicked.Invoke();
    EXPECT_THAT(calls, ::testing::ElementsAre(2, 3));
}

}  // namespace
