/*
 * Drives a bare QV_CharacterBehaviour across the started store's floor and checks how its walks
 * end. Each test makes a walker and a target, calls SetDestination with a callback that counts
 * arrivals, and steps the store's time by hand. The counter tells an arrival from a replaced or
 * dropped walk, for which it must stay at 0. The callbacks capture locals by reference, so a walk
 * must not finish after those locals are gone.
 */
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/physics/box_collider.h"
#include "store/controller/gameplay.h"
#include "store/customers/character_behaviour.h"
#include "store/furniture/items_container.h"
#include "support/store_driver.h"

namespace {

class CharacterWalkTest : public testsupport::StoreTest {
protected:
    // A fatal failure here keeps googletest from running the test body, so the bodies use gameplay
    // without checking it.
    void SetUp() override {
        StoreTest::SetUp();
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
    }
    QV_CharacterBehaviour* Walker(glm::vec3 at) {
        engine::GameObject* object = engine::GameObject::Create("Walker");
        object->GetTransform().SetPosition(at);
        auto* walker = object->AddComponent<QV_CharacterBehaviour>();
        walker->moveSpeed = 1.3f;
        walker->rotateSpeed = 8;
        return walker;
    }
    engine::Transform* Spot(glm::vec3 at, float yaw) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        spot->GetTransform().SetPosition(at);
        spot->GetTransform().SetLocalEulerAngles({0, yaw, 0});
        return &spot->GetTransform();
    }
    QV_Gameplay* gameplay = nullptr;
};

TEST_F(CharacterWalkTest, AWalkFollowsThePathTurnsToTheSpotAndRunsItsActionOnce) {
    QV_CharacterBehaviour* walker = Walker(gameplay->rightSpawnPoint->Position());
    engine::Transform* stand = gameplay->itemsContainers[0]->customerPoints[0].Get();
    int arrived = 0;
    walker->SetDestination(stand, "Walk", false, true, [&] { ++arrived; });
    ASSERT_TRUE(StepUntil([&] { return arrived > 0; }, 60));
    StepSeconds(1);
    EXPECT_EQ(arrived, 1);
    const glm::vec3 at = walker->GetTransform().Position();
    EXPECT_NEAR(at.x, stand->Position().x, 1e-4f);
    EXPECT_NEAR(at.z, stand->Position().z, 1e-4f);
    EXPECT_NEAR(walker->GetTransform().EulerAngles().y, stand->EulerAngles().y, 0.2f);
    EXPECT_FALSE(walker->IsWalking());
}

TEST_F(CharacterWalkTest, ANewWalkEndsTheOldOneSoOnlyItsOwnActionRunsOnce) {
    struct Case {
        const char* name;
        // -1 is no time: it makes the test wait for adjustRotation, that is, until the first walk
        // has reached its last turn.
        double after;  // seconds into the first walk
    };
    for (const Case c :
         {Case{"during the pause", 0.05}, Case{"while walking", 1.0}, Case{"while turning", -1}}) {
        SCOPED_TRACE(c.name);
        QV_CharacterBehaviour* walker = Walker({0, 0, 6});
        engine::Transform* first = Spot({1, 0, 6.5f}, 170);
        engine::Transform* second = Spot({-1.5f, 0, 7}, 90);
        int firstCalls = 0, secondCalls = 0;
        walker->SetDestination(first, "Walk", false, true, [&] { ++firstCalls; });
        if (c.after > 0)
            StepSeconds(c.after);
        else
            ASSERT_TRUE(StepUntil([&] { return walker->adjustRotation; }, 20));
        walker->SetDestination(second, "Walk", false, true, [&] { ++secondCalls; });
        StepSeconds(12);
        EXPECT_EQ(firstCalls, 0);
        EXPECT_EQ(secondCalls, 1);
        const glm::vec3 at = walker->GetTransform().Position();
        EXPECT_NEAR(
            glm::distance(glm::vec2(at.x, at.z), glm::vec2(second->Position().x, second->Position().z)), 0,
            1e-3f);
        // The next case starts at the same place, so this walker goes first, and with it the
        // callbacks that refer to this pass's counters.
        engine::Destroy(&walker->GetGameObject());
        StepFrames(1);
    }
}

TEST_F(CharacterWalkTest, TheFinalTurnEndsAcrossZeroDegrees) {
    QV_CharacterBehaviour* walker = Walker({0, 0, 6});
    walker->GetTransform().SetLocalEulerAngles({0, 359.9f, 0});
    // The spot is where the walker already stands, so only the turn is left. From 359.9 to 0
    // degrees is 0.1 the short way, but a plain subtraction gives 359.9 and would not count as
    // arrived.
    engine::Transform* spot = Spot({0, 0, 6}, 0);
    int arrived = 0;
    walker->SetDestination(spot, "Walk", false, true, [&] { ++arrived; });
    EXPECT_TRUE(StepUntil([&] { return arrived == 1; }, 2));
}

TEST_F(CharacterWalkTest, AWalkWithNoPathIsDroppedAndAnExitWalkRemovesTheWalker) {
    struct Case {
        const char* name;
        glm::vec3 to;
        bool exit;
    };
    // Inside the counter, and far off the store's floor.
    for (const Case c :
         {Case{"into the counter", {4.2f, 0, 3}, false}, Case{"off the floor", {40, 0, 40}, true}}) {
        SCOPED_TRACE(c.name);
        ClearLog();
        QV_CharacterBehaviour* walker = Walker({0, 0, 6});
        // The exit walk removes the walker, after which the raw pointer dangles; the Ref can still
        // be asked whether it is alive.
        const engine::Ref<QV_CharacterBehaviour> ref(walker);
        int arrived = 0;
        walker->SetDestination(Spot(c.to, 0), "Walk", c.exit, true, [&] { ++arrived; });
        // canMove is read through the raw pointer, so that check must come before the removal,
        // which is looked for only at 0.2 + 0.4 = 0.6 seconds.
        StepSeconds(0.2);
        EXPECT_TRUE(LogContains("no path"));
        EXPECT_FALSE(walker->canMove);
        StepSeconds(0.4);
        EXPECT_EQ(ref.IsAlive(), !c.exit);
        EXPECT_EQ(arrived, 0);
        if (ref) engine::Destroy(ref);
        StepFrames(1);
    }
}

TEST_F(CharacterWalkTest, APieceSetDownAcrossTheWayIsWalkedAround) {
    QV_CharacterBehaviour* walker = Walker({-1, 0, 4});
    engine::Transform* spot = Spot({-1, 0, 12}, 0);
    int arrived = 0;
    walker->SetDestination(spot, "Walk", false, true, [&] { ++arrived; });
    StepSeconds(1.5);
    // A wall of furniture across the aisle ahead, with room to pass on its left.
    engine::GameObject* blocker = engine::GameObject::Create("Blocker");
    blocker->GetTransform().SetPosition({-0.5f, 1, 8});
    // Centred on x -0.5 and z 8, the box covers x from -2.5 to 1.5 and z from 7.7 to 8.3, the same
    // bounds the crossing test below uses; change them together.
    blocker->AddComponent<engine::BoxCollider>()->size = {4, 2, 0.6f};
    blocker->AddComponent<engine::NavMeshObstacle>();
    bool crossed = false;
    // The condition also records: it samples the walker's position each time it is evaluated, so a
    // crossing is caught on the way and not just at the end.
    ASSERT_TRUE(StepUntil(
        [&] {
            const glm::vec3 p = walker->GetTransform().Position();
            if (p.x > -2.5f && p.x < 1.5f && p.z > 7.7f && p.z < 8.3f) crossed = true;
            return arrived > 0;
        },
        40));
    EXPECT_FALSE(crossed);
}

}  // namespace
