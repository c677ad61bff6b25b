/*
 * Spawns customers under different store states and checks who appears, where, and what is
 * counted. Begin opens the store and stops the repeating spawn, so the tests change storeOpen,
 * customerCount or the templates after it and not before. Three numbers are kept apart: created
 * holds the shoppers built from the fixture's templates, customerCount is the number inside, and
 * totalCustomers is the number who came in during the day. Somebody walking past raises only the
 * first.
 */
#include "customer_fixture.h"

#include "store/daycycle/store_badge.h"

#include <glm/geometric.hpp>

namespace {

using testsupport::CustomerTest;
using testsupport::Stock;

class CustomerSpawnTest : public CustomerTest {};

TEST_F(CustomerSpawnTest, NobodyComesWhenTheDayIsOverOrBeforeTheCustomersObjective) {
    struct Case {
        const char* name;
        int objectiveIndex;
        bool dayOver;
        bool comes;
    };
    // 4 and 5 sit on either side of the limit; the day-over case uses 9, past that limit, so only
    // the flag can keep the customer away.
    for (const Case c : {Case{"index 4", 4, false, false}, Case{"day over", 9, true, false},
                         Case{"index 5", 5, false, true}}) {
        SCOPED_TRACE(c.name);
        RestartGame();
        // created belongs to the fixture and outlives RestartGame, so the last case's shoppers
        // would be counted here as well.
        created.clear();
        Begin(c.objectiveIndex, {Stock(5, kShelfProduct)}, {});
        gameplay->daySessionEnded = c.dayOver;
        Spawn();
        EXPECT_EQ(created.size(), c.comes ? 1u : 0u);
        EXPECT_EQ(gameplay->customerCount, c.comes ? 1 : 0);
    }
}

TEST_F(CustomerSpawnTest, AClosedFullOrEmptyStoreIsWalkedPastToTheOtherEntrance) {
    struct Case {
        const char* name;
        bool open;
        int inside;
        int stock;
    };
    for (const Case c :
         {Case{"closed", false, 0, 5}, Case{"four inside", true, 4, 5}, Case{"no stock", true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        RestartGame();
        created.clear();
        Begin(9, {Stock(c.stock, c.stock ? kShelfProduct : 0)}, {});
        gameplay->storeOpen = c.open;
        gameplay->customerCount = c.inside;
        const engine::Ref<QV_Customer> customer(Spawn());
        ASSERT_TRUE(customer);
        const glm::vec3 start = customer->GetTransform().Position();
        const bool fromRight = glm::distance(start, gameplay->rightSpawnPoint->Position()) < 0.01f;
        const glm::vec3 other =
            (fromRight ? gameplay->leftSpawnPoint : gameplay->rightSpawnPoint)->Position();
        EXPECT_TRUE(fromRight || glm::distance(start, gameplay->leftSpawnPoint->Position()) < 0.01f);
        EXPECT_FALSE(customer->shoppoingBag->ActiveSelf());
        glm::vec3 last = start;
        ASSERT_TRUE(StepUntil(
            [&] {
                // A removed customer has no position to read, so the last one is kept frame by
                // frame and compared with the far entrance afterwards.
                if (customer) last = customer->GetTransform().Position();
                return !customer;
            },
            40));
        EXPECT_LT(glm::distance(last, other), 0.05f);
        EXPECT_EQ(gameplay->customerCount, c.inside);
        EXPECT_EQ(Day().totalCustomers, 0);
    }
}

TEST_F(CustomerSpawnTest, TemplatesAreUsedInTurnWhetherTheCustomerComesInOrWalksPast) {
    Begin(9, {Stock(8, kShelfProduct), Stock(8, kShelfProduct)}, {}, 3);
    for (int i = 0; i < 6; ++i) {
        // Opens for i = 0, 2 and 4, so three come in and three walk past, while the templates go
        // on 0, 1, 2, 0, 1, 2 across both kinds.
        gameplay->storeOpen = i % 2 == 0;
        Spawn();
    }
    EXPECT_EQ(createdNames, (std::vector<std::string>{"Shopper_0", "Shopper_1", "Shopper_2", "Shopper_0",
                                                      "Shopper_1", "Shopper_2"}));
    EXPECT_EQ(gameplay->customerCount, 3);
    EXPECT_EQ(Day().totalCustomers, 3);
    // A customer is turned the entrance's way as it is placed.
    for (const engine::Ref<engine::GameObject>& root : created) {
        const float yaw = root->GetTransform().EulerAngles().y;
        EXPECT_TRUE(std::abs(yaw - gameplay->rightSpawnPoint->EulerAngles().y) < 0.1f ||
                    std::abs(yaw - gameplay->leftSpawnPoint->EulerAngles().y) < 0.1f)
            << yaw;
    }
}

TEST_F(CustomerSpawnTest, TheFifthCustomerWalksPastUntilOneOfTheFourStartsToLeave) {
    Begin(9, {Stock(8, kShelfProduct), Stock(8, kShelfProduct), Stock(8, kShelfProduct)}, {});
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Spawn());
    EXPECT_EQ(gameplay->customerCount, 4);
    QV_Customer* fifth = Spawn();
    ASSERT_TRUE(fifth);
    EXPECT_TRUE(fifth->isFinalPosition);
    EXPECT_EQ(gameplay->customerCount, 4);
    // Lowering the count by hand stands for one of the four starting to leave: 4 becomes 3, and
    // the sixth brings it back to 4. The day's total is 5, since the fifth never came in.
    --gameplay->customerCount;
    QV_Customer* sixth = Spawn();
    ASSERT_TRUE(sixth);
    EXPECT_FALSE(sixth->isFinalPosition);
    EXPECT_TRUE(sixth->shoppoingBag->ActiveSelf());
    EXPECT_EQ(gameplay->customerCount, 4);
    EXPECT_EQ(Day().totalCustomers, 5);
}

TEST_F(CustomerSpawnTest, TheSpawnRepeatsFromOneSecondAtTheDrawnInterval) {
    Begin(9, {Stock(5, kShelfProduct)}, {});
    gameplay->storeOpen = false;
    const int interval = gameplay->spawnInterval;
    EXPECT_GE(interval, 5);
    EXPECT_LE(interval, 11);
    // The checks fall just before and after each due time. With an interval of 5 the spawns are
    // due at 1 and 6 seconds, and the looks come at 0.95, 1.05, 5.95 and 6.15.
    gameplay->InvokeRepeating(&QV_Gameplay::SpawnCustomer, 1, static_cast<float>(interval));
    StepSeconds(0.95);
    EXPECT_EQ(created.size(), 0u);
    StepSeconds(0.1);
    EXPECT_EQ(created.size(), 1u);
    StepSeconds(interval - 0.1);
    EXPECT_EQ(created.size(), 1u);
    StepSeconds(0.2);
    EXPECT_EQ(created.size(), 2u);
}

TEST_F(CustomerSpawnTest, OpeningTheStoreAtItsObjectiveBringsACustomerToTheCheckoutObjectiveSpot) {
    Begin(7, {Stock(5, kShelfProduct)}, {});
    // Begin leaves the store open, so it is closed again for OpenStore to have its effect; that
    // call alone brings the customer.
    gameplay->storeOpen = false;
    gameplay->OpenStore();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::Checkout);
    const glm::vec3 at = created[0]->GetTransform().Position();
    EXPECT_LT(glm::distance(at, gameplay->objectiveSpawnPoint->Position()), 0.01f);
    EXPECT_EQ(gameplay->customerCount, 1);
}

TEST_F(CustomerSpawnTest, MissingTemplatesOrACopyWithoutACustomerSpawnNobody) {
    Begin(9, {Stock(5, kShelfProduct)}, {});
    gameplay->customerPrefabs.clear();
    gameplay->SpawnCustomer();
    EXPECT_TRUE(LogContains("No customer templates"));
    // The copy is made and stays in the scene, but without a QV_Customer on it neither count goes
    // up.
    engine::Templates::Register("Statue", [] { return engine::GameObject::Create("Statue"); });
    gameplay->customerPrefabs = {"Statue"};
    gameplay->SpawnCustomer();
    StepFrames(2);
    EXPECT_NE(Object("Statue"), nullptr);
    EXPECT_EQ(gameplay->customerCount, 0);
    EXPECT_EQ(Day().totalCustomers, 0);
}

}  // namespace
