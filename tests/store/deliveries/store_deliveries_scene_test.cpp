/*
 * Runs orders through their whole life in the store scene: the wait, the speedup, the landing of
 * the cartons and the resumption from a save. Begin prepares the save and starts the store,
 * DeliverItemsNow places an order, and the tests compare the countdown, the cartons and the stored
 * save. Two clocks are at work: StepSeconds drives the running countdown, while the wall clock
 * moves by Advance and decides how much time away is credited on a restart. Pending lines, carton
 * records and the time stamp have to stay in step, or a carton would be lost or delivered twice.
 */
#include "delivery_fixture.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "store/objectives/game_objectives.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {

using testsupport::DeliveryTest;

// Pack value 9 (0.75 × 12): ten seconds a carton.
constexpr int kProduct = 1;
// Has to be an id that IsFurnitureID accepts, because Line takes the furniture flag from it.
constexpr int kFurniture = 80;

class StoreDeliveriesTest : public DeliveryTest {
protected:
    // The product ordered in most tests, and a furniture piece as the shop sells it.
    void SetUp() override {
        // The pack value is set again for each test, since the fixture's TearDown resets the
        // catalogue.
        DeliveryTest::SetUp();
        Priced(kProduct, 0.75f, 12);
    }
    // Valid after Begin, which sets `gameplay`.
    glm::vec3 Spot() const { return gameplay->deliveryPoint->Position(); }
    // Whether the carton, where it stands now, overlaps anything but itself.
    static bool Overlaps(const QV_DeliveryBox& box) {
        const auto* collider = box.GetGameObject().GetComponent<engine::BoxCollider>();
        const engine::Transform& t = box.GetTransform();
        // The box is shrunk by 0.011 on each side, so that a carton merely touching the floor, a
        // wall or the carton below does not count as overlapping.
        const glm::vec3 half = collider->size * 0.5f - glm::vec3(0.011f);
        for (engine::Collider* c : engine::Physics::OverlapBox(t.TransformPoint(collider->center), half,
                                                               t.Rotation(), engine::Physics::kAllLayers,
                                                               engine::QueryTriggerInteraction::Ignore))
            if (c->GetGameObject().GetComponentInParent<QV_DeliveryBox>() != &box) return true;
        return false;
    }
    // A solid block standing on the floor.
    static engine::GameObject* Block(glm::vec3 center, glm::vec3 size) {
        engine::GameObject* block = engine::GameObject::Create("Obstacle");
        block->GetTransform().SetPosition(center);
        block->AddComponent<engine::BoxCollider>()->size = size;
        return block;
    }
};

TEST_F(StoreDeliveriesTest, AnOrderCountsDownItsWaitWithTheSpeedupPriceThenItsCartonsArrive) {
    Begin(kAfterDelivery);
    EXPECT_FALSE(TimerShown());
    gameplay->DeliverItemsNow({Line(kProduct, 3)});
    EXPECT_TRUE(gameplay->deliveryInProgress);
    EXPECT_EQ(StoredSave().deliveryData.size(), 1u);
    // The wall clock stands still while frames are stepped, so the stamp can be compared as an
    // exact string.
    EXPECT_EQ(StoredSave().gameValues.offlineTime, StampAgo(0));
    struct Step {
        double after;  // seconds since the order
        const char* shown;
        const char* energy;
    };
    double elapsed = 0;
    // The expected price fits the seconds left divided by ten and rounded: 30 gives 3, 15 gives
    // 1.5 and so 2, 14 gives 1.4 and so 1. Reading at half seconds keeps clear of the tick that
    // changes the text.
    for (const Step s : {Step{0, "0:30", "3"}, Step{15.5, "0:15", "2"}, Step{16.5, "0:14", "1"}}) {
        SCOPED_TRACE(s.shown);
        // `after` counts from the order, so only the difference to the previous step is run.
        StepSeconds(s.after - elapsed);
        elapsed = s.after;
        EXPECT_TRUE(TimerShown());
        EXPECT_EQ(TextOf("DeliveryTime"), Countdown(s.shown));
        EXPECT_EQ(TextOf("SpeedEnergy"), s.energy);
    }
    EXPECT_FALSE(BarShown()) << "the bar carries messages only";
    EXPECT_TRUE(Cartons().empty());

    // 13.5 seconds of the 30 are left here, so the limit of 15 allows the three cartons 1.5
    // seconds to land.
    ASSERT_TRUE(UntilCartons(kProduct, 3, 15));
    EXPECT_FALSE(TimerShown());
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(BarText(), TranslatedOrEmpty("Key_Delivery_Arrived"));
    for (const QV_DeliveryBox* box : Cartons(kProduct)) {
        EXPECT_EQ(box->ItemCount(), 12) << "the pack";
        const glm::vec3 p = box->GetTransform().Position();
        EXPECT_LE(std::abs(p.x - Spot().x), 1.0f);
        EXPECT_LE(std::abs(p.z - Spot().z), 1.0f);
    }
    // Landing moves each pack from the pending lines to a carton record, so three records and no
    // line remain.
    const SaveData stored = StoredSave();
    EXPECT_EQ(stored.deliverBoxData.size(), 3u);
    EXPECT_TRUE(stored.deliveryData.empty());
    EXPECT_TRUE(gameplay->deliveryData.empty());
    // The run ends about two seconds after the last carton: the message goes, the delivery is no
    // longer in progress and the stamp is cleared, so a later start has no wait to resume.
    StepSeconds(2.2);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(gameplay->deliveryInProgress);
    EXPECT_EQ(StoredSave().gameValues.offlineTime, "");
}

TEST_F(StoreDeliveriesTest, TheSpeedupCostsItsPriceOnlyWhileAWaitRuns) {
    Begin(kAfterDelivery);
    SaveData& save = SaveData::Instance();
    save.GameEnergy = 5;
    EXPECT_FALSE(gameplay->SpeedupDelivery()) << "no wait runs";
    // Without the check for a running wait, paying -4 would raise the energy from 5 to 9.
    gameplay->speedupEnergy = -4;
    EXPECT_FALSE(gameplay->SpeedupDelivery()) << "a stale price gives no energy either";
    EXPECT_EQ(save.GameEnergy, 5);

    gameplay->DeliverItemsNow({Line(kProduct, 3)});  // 30 s: 3 energy
    // One short of the price of 3: the call has to refuse and leave the countdown at 30. With
    // exactly 3 it succeeds and leaves 0.
    save.GameEnergy = 2;
    EXPECT_FALSE(gameplay->SpeedupDelivery()) << "short of energy";
    EXPECT_EQ(gameplay->deliveryTime, 30);
    save.GameEnergy = 3;
    EXPECT_TRUE(gameplay->SpeedupDelivery());
    EXPECT_EQ(StoredSave().GameEnergy, 0);
    EXPECT_EQ(TextOf("GameEnergy"), "0");
    EXPECT_FALSE(TimerShown());
    ASSERT_TRUE(UntilCartons(kProduct, 3, 1.5)) << "the cartons come at the next second";
    EXPECT_FALSE(gameplay->SpeedupDelivery()) << "arriving is no wait";
}

TEST_F(StoreDeliveriesTest, TimeAwayIsCreditedLineAfterLine) {
    // Full waits of 300, 90 and 170 seconds; the store opens 400 seconds after the stamp.
    Priced(1, 31, 1);
    Priced(2, 12.5f, 1);
    Priced(3, 20, 1);
    // The lines wait one after another, so the 400 seconds are used up in order: 400 - 300 = 100
    // for the second line, 100 - 90 = 10 for the third, which still has 170 - 10 = 160 to go,
    // shown as 2:40. The stamp moves forward by the 390 seconds spent.
    Begin(kAfterDelivery, {{1, 1}, {2, 1}, {3, 1}}, StampAgo(400));
    ASSERT_TRUE(UntilCartons(2, 1, 5)) << "the first two lines arrive at once";
    EXPECT_EQ(Cartons(1).size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return TimerShown(); }, 5));
    EXPECT_EQ(gameplay->deliveryTime, 160);
    EXPECT_EQ(TextOf("DeliveryTime"), Countdown("2:40"));
    // The third line has been waiting since the second was due, ten seconds before now.
    const SaveData stored = StoredSave();
    ASSERT_EQ(stored.deliveryData.size(), 1u);
    EXPECT_EQ(stored.deliveryData.front().itemID, 3);
    EXPECT_EQ(stored.gameValues.offlineTime, StampAgo(10));
}

TEST_F(StoreDeliveriesTest, TheStampOfAResumedWaitCountsOnlyWhenItIsATimeInThePast) {
    struct Case {
        const char* label;
        std::string stamp;
        int waitLeft;  // of the 30-second line, at start
        bool logged;   // and the stamp rewritten to now
    };
    // The wait left is 30 minus the time away: 20 seconds leave 10, and three hours give 30 -
    // 10800 = -10770, where only the sign matters. A stamp in the future or one that can't be read
    // earns no credit: the full 30 seconds run, and the stamp is logged and replaced by now, so
    // that the next start can measure from it.
    const Case cases[] = {
        {"away 20 seconds", StampAgo(20), 10, false},
        {"away 3 hours: at once", StampAgo(3 * 3600), -10770, false},
        {"without a zone, local time", "2027-01-01T08:59:50.0000000", 20, false},
        {"clock set back 2 hours", StampAgo(-2 * 3600), 30, true},
        {"corrupt", "yesterday", 30, true},
        {"empty", "", 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Otherwise a message logged by an earlier case would count for this one.
        ClearLog();
        Begin(kAfterDelivery, {{kProduct, 3}}, c.stamp);
        if (c.waitLeft > 0) {
            EXPECT_EQ(gameplay->deliveryTime, c.waitLeft);
            EXPECT_EQ(StoredSave().deliveryData.size(), 1u) << "nothing lost";
        } else {
            EXPECT_EQ(Cartons(kProduct).size(), 1u) << "the first carton lands at start";
        }
        EXPECT_EQ(LogContains("delivery stamp"), c.logged);
        // A usable stamp is left untouched, even with a carton already landed, because the line is
        // still arriving.
        EXPECT_EQ(StoredSave().gameValues.offlineTime, c.logged ? StampAgo(0) : c.stamp);
        RestartGame();
    }
}

TEST_F(StoreDeliveriesTest, AnOrderMidWaitKeepsTheStampAndItsFollowUpRunWaitsInFull) {
    Priced(2, 5, 1);  // 5 seconds a carton
    Begin(kAfterDelivery, {{kProduct, 3}}, StampAgo(20));
    ASSERT_EQ(gameplay->deliveryTime, 10);
    const std::string stamp = StoredSave().gameValues.offlineTime;
    // Both clocks move by the same 4 seconds, as they would in a real run.
    WallClock().Advance(4);
    StepSeconds(4);
    // The new line queues behind the first, whose countdown stands at 10 - 4 = 6. Restamping here
    // would take from the first line the 24 seconds it has already waited.
    gameplay->DeliverItemsNow({Line(2, 2)});  // 10 seconds
    EXPECT_EQ(gameplay->deliveryTime, 6) << "the head line's countdown goes on";
    EXPECT_EQ(StoredSave().gameValues.offlineTime, stamp) << "the head line has waited since then";

    ASSERT_TRUE(UntilCartons(kProduct, 3, 8));
    WallClock().Advance(6);
    ASSERT_TRUE(StepUntil([&] { return TimerShown(); }, 5));
    // The 20 seconds credited at start belonged to the first line. Were they applied again, this
    // 10-second line would arrive at once.
    EXPECT_EQ(gameplay->deliveryTime, 10) << "no credit from the measure taken at start";
    EXPECT_EQ(StoredSave().gameValues.offlineTime, StampAgo(0));

    // Closed 4 seconds into the follow-up's wait and opened again 3 seconds later.
    StepSeconds(4);
    // Seven covers the 4 seconds played and the 3 closed, as a restart measures by the wall clock
    // alone: 10 - 7 = 3.
    WallClock().Advance(7);
    Restart();
    EXPECT_EQ(gameplay->deliveryTime, 3);
    EXPECT_TRUE(UntilCartons(2, 2, 5));
}

TEST_F(StoreDeliveriesTest, ARestartMidArrivalDeliversEachCartonOnce) {
    Begin(kAfterDelivery, {{kProduct, 3}}, StampAgo(3600));
    ASSERT_EQ(Cartons(kProduct).size(), 1u);
    SaveData stored = StoredSave();
    EXPECT_EQ(stored.deliverBoxData.size(), 1u);
    // One record and two packs make up the three ordered. Were they saved separately, a stop in
    // between could lose a carton or deliver it twice.
    EXPECT_EQ(StoredPacks(), 2) << "the carton's record and one pack less in one save";
    EXPECT_FALSE(stored.gameValues.offlineTime.empty());

    Restart();
    // The first of the three is rebuilt from its record and the other two come from the pending
    // line.
    ASSERT_TRUE(UntilCartons(kProduct, 3, 5));
    // Leaves time for a surplus carton to show up, since UntilCartons stops as soon as three are
    // there.
    StepSeconds(2.5);
    stored = StoredSave();
    EXPECT_EQ(stored.deliverBoxData.size(), 3u);
    EXPECT_EQ(Cartons(kProduct).size(), 3u);
    EXPECT_TRUE(stored.deliveryData.empty());
    EXPECT_EQ(stored.gameValues.offlineTime, "");
}

TEST_F(StoreDeliveriesTest, SavedLinesOfUnknownItemsOrWithoutPacksAreDroppedFromBothLists) {
    Priced(2, 5, 1);
    // Only the third entry is usable. Both lists have to drop the others: if the save kept them,
    // the good line would be first in memory but third in the save.
    Begin(kAfterDelivery, {{77, 2}, {kProduct, 0}, {2, 1}, {kProduct, -3}, {99, 1}}, StampAgo(0));
    ASSERT_EQ(gameplay->deliveryData.size(), 1u);
    EXPECT_EQ(gameplay->deliveryData.front().itemData->itemID, 2);
    const SaveData stored = StoredSave();
    ASSERT_EQ(stored.deliveryData.size(), 1u);
    EXPECT_EQ(stored.deliveryData.front().itemID, 2);
    for (const char* line :
         {"item 77 with 2 packs", "item 1 with 0 packs", "item 1 with -3 packs", "item 99 with 1 packs"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(LogContains(line));
    }
    ASSERT_TRUE(UntilCartons(2, 1, 7));
    EXPECT_TRUE(StoredSave().deliveryData.empty()) << "the arrival removes its own line";
}

TEST_F(StoreDeliveriesTest, WhileWaitingForTheDeliveryCartonsLandOnTheSpotStackedAndUnturned) {
    Begin(kWaitForDeliver);
    gameplay->DeliverItemsNow({Line(kProduct, 2)});
    ASSERT_TRUE(UntilCartons(kProduct, 2, 25));
    const std::vector<QV_DeliveryBox*> cartons = Cartons(kProduct);
    const glm::vec3 first = cartons[0]->GetTransform().Position();
    const glm::vec3 second = cartons[1]->GetTransform().Position();
    for (const glm::vec3 p : {first, second}) {
        EXPECT_NEAR(p.x, Spot().x, 1e-3f);
        EXPECT_NEAR(p.z, Spot().z, 1e-3f);
    }
    EXPECT_GT(second.y, first.y + 0.25f) << "on top of the first";
    EXPECT_NEAR(cartons[1]->GetTransform().LocalEulerAngles().y, 0, 1e-3f);
    // Landing alone does not complete the objective; that happens when the run ends, about two
    // seconds later.
    EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::WaitForDeliver);
    StepSeconds(2.2);
    EXPECT_EQ(StoredSave().gameValues.objectiveIndex, kWaitForDeliver + 1) << "the run's end completes it";
}

TEST_F(StoreDeliveriesTest, ADeliveredFurnitureLineGivesFurnitureCartonsHoldingOnePieceEach) {
    Begin(kAfterDelivery);
    gameplay->DeliverItemsNow({Line(kFurniture, 2)});
    ASSERT_TRUE(gameplay->SpeedupDelivery());
    ASSERT_TRUE(UntilCartons(kFurniture, 2, 3));
    for (const QV_DeliveryBox* box : Cartons(kFurniture)) {
        EXPECT_EQ(box->ItemCount(), 1);
        // The piece shows up in the count alone, so code that walks ItemList finds nothing in a
        // furniture carton.
        EXPECT_TRUE(box->ItemList().empty());
        EXPECT_TRUE(box->IsFurnitureBox());
    }
    StepSeconds(2.2);
    for (const DeliverBoxData& record : StoredSave().deliverBoxData) EXPECT_EQ(record.itemsCount, 1);
}

TEST_F(StoreDeliveriesTest, CartonsLandOnlyWhereThereIsRoomAndWaitPendingWhileTheSpotIsFull) {
    Begin(kAfterDelivery);
    // Half the square taken: every carton finds a free place in the other half, or on cartons.
    engine::GameObject* half = Block(Spot() + glm::vec3(-0.8f, 0.7f, 0), {1.2f, 2, 2.8f});
    // The block reaches from 1.4 to 0.2 left of the spot along x, while cartons may land up to 1
    // away on either side.
    gameplay->DeliverItemsNow({Line(kProduct, 8)});
    ASSERT_TRUE(gameplay->SpeedupDelivery());
    std::size_t seen = 0;
    // Checked while stepping, so that a carton is tested soon after it lands; `seen` keeps it from
    // being tested again once others lie around it.
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::vector<QV_DeliveryBox*> cartons = Cartons(kProduct);
            for (; seen < cartons.size(); ++seen) {
                SCOPED_TRACE(seen);
                const glm::vec3 p = cartons[seen]->GetTransform().Position();
                EXPECT_FALSE(Overlaps(*cartons[seen])) << "dropped where it overlaps nothing";
                EXPECT_LE(std::abs(p.x - Spot().x), 1.001f);
                EXPECT_LE(std::abs(p.z - Spot().z), 1.001f);
            }
            return seen >= 8;
        },
        6));
    StepSeconds(2.5);
    engine::Destroy(half);
    for (QV_DeliveryBox* box : Cartons()) engine::Destroy(&box->GetGameObject());
    // Lets the removals take effect before the next part counts cartons.
    StepFrames(1);

    // All of it taken: the line waits, pending in memory and in the save, tried every second.
    engine::GameObject* full = Block(Spot() + glm::vec3(0, 0.7f, 0), {2.9f, 2, 2.9f});
    gameplay->DeliverItemsNow({Line(kProduct, 2)});
    ASSERT_TRUE(gameplay->SpeedupDelivery());
    // Long enough for several failed tries, none of which may use up a pack: both are still
    // pending afterwards.
    StepSeconds(3.5);
    EXPECT_TRUE(Cartons(kProduct).empty());
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(BarText(), TranslatedOrEmpty("Key_Delivery_Spot_Full"));
    ASSERT_EQ(gameplay->deliveryData.size(), 1u);
    EXPECT_EQ(gameplay->deliveryData.front().itemPacks, 2);
    EXPECT_EQ(StoredPacks(), 2);
    engine::Destroy(full);
    // With a try every second, 1.5 seconds are enough once the block is gone.
    ASSERT_TRUE(UntilCartons(kProduct, 2, 1.5));
    EXPECT_EQ(BarText(), TranslatedOrEmpty("Key_Delivery_Arrived"));
    EXPECT_EQ(StoredPacks(), 0);
}

TEST_F(StoreDeliveriesTest, APaidCartIsSavedWholeAndCompletesItsObjectivesInTurn) {
    SaveData::Instance().GameCurrency = 50;
    Begin(0);
    GameObjectives buy, furniture, after;
    buy.objectiveType = ObjectiveType::BuyProduct;
    furniture.objectiveType = ObjectiveType::OrderFurniture;
    after.objectiveType = ObjectiveType::PickItemBox;
    std::size_t linesWhenCompleted = 0;
    // Records how many lines the save data holds at the moment the first objective completes. Two
    // proves that the lines were entered before, so a save made on completion can't hold the
    // payment without the goods.
    buy.onComplete.AddCall(engine::Ref<engine::Object>(gameplay),
                           [&] { linesWhenCompleted = SaveData::Instance().deliveryData.size(); });
    // Replaces the scene's own list. The cart holds a product and a furniture piece, so it
    // completes entries 0 and 1 and stops at 2, which no order fulfils.
    gameplay->objectivesList = {buy, furniture, after};

    // The shop has taken the money, not yet saved.
    SaveData::Instance().GameCurrency = 20;
    gameplay->DeliverItemsNow({Line(kProduct, 1), Line(kFurniture, 1), Line(kProduct, 0)});
    EXPECT_EQ(linesWhenCompleted, 2u) << "the objective's save holds every line";
    const SaveData stored = StoredSave();
    EXPECT_EQ(stored.gameValues.objectiveIndex, 2);
    EXPECT_FLOAT_EQ(stored.GameCurrency, 20);
    ASSERT_EQ(stored.deliveryData.size(), 2u) << "the line without packs is left out";
    EXPECT_EQ(stored.deliveryData[1].itemID, kFurniture);
    EXPECT_TRUE(LogContains("item 1 with 0 packs"));
}

}  // namespace
