/*
 * Follows customers through a visit: the stops planned at spawn, the walk to each, taking and
 * bagging products, and then the checkout queue or the way out. The fixture's short grab clips
 * call GrabItem and PutItemInBag, so the tests mostly step time and look at the state in between.
 * Some tests disturb the visit by changing blocks or standing points before or during the walk. A
 * visit is over for UntilDone once the customer is in the queue, has isFinalPosition set or is
 * gone.
 */
#include "customer_fixture.h"

#include "platform/app/random.h"
#include "state/item_data.h"
#include "store/aim/item.h"
#include "store/stocking/container_anim.h"

#include <glm/geometric.hpp>

#include <set>

namespace {

using testsupport::CustomerTest;
using testsupport::Stock;

class CustomerStopsTest : public CustomerTest {
protected:
    // The index follows the order of the pieces given to Begin: the shelf is first, the rack
    // second.
    QV_ItemsContainer* Shelf() const { return gameplay->itemsContainers[0].Get(); }
    QV_ItemsContainer* Rack() const { return gameplay->itemsContainers[1].Get(); }
    static const QV_ItemsContainer* PieceOf(const QV_ShelfBlock* block) {
        return block ? block->GetGameObject().GetComponentInParent<QV_ItemsContainer>() : nullptr;
    }
    // Runs until the customer has joined the queue or is walking out.
    bool UntilDone(const engine::Ref<QV_Customer>& c, double seconds = 60) {
        // The null test comes first, as the other two read the customer. True can thus also mean
        // that it is gone, so a caller that goes on to use the Ref has to check it.
        return StepUntil([&] { return !c || c->InQueue() || c->isFinalPosition; }, seconds);
    }
};

TEST_F(CustomerStopsTest, PlansHoldAtMostTwoStopsOfTwoStockedBlocksOfOnePieceEach) {
    Begin(9, {Stock(8, kShelfProduct), Stock(0, 0), Stock(8, kShelfProduct), Stock(8, kShelfProduct)},
          {Stock(12, kRackProduct), Stock(12, kRackProduct)});
    // Gathered over all 40 plans and compared as sets at the end: one and two must both turn up,
    // and nothing else.
    std::set<std::size_t> stopCounts, blockCounts;
    for (int i = 0; i < 40; ++i) {
        QV_Customer* customer = Spawn();
        ASSERT_TRUE(customer);
        const std::vector<CustomerData>& stops = customer->GetCustomerData();
        stopCounts.insert(stops.size());
        ASSERT_GE(stops.size(), 1u);
        ASSERT_LE(stops.size(), 2u);
        for (const CustomerData& stop : stops) {
            blockCounts.insert(stop.shelfBlocks.size());
            ASSERT_GE(stop.shelfBlocks.size(), 1u);
            ASSERT_LE(stop.shelfBlocks.size(), 2u);
            const QV_ItemsContainer* piece = PieceOf(stop.shelfBlocks[0].Get());
            ASSERT_NE(piece, nullptr);
            bool ownPoint = false;
            for (const auto& point : piece->customerPoints) ownPoint |= point.Get() == stop.shelfPoint.Get();
            EXPECT_TRUE(ownPoint);
            for (const auto& block : stop.shelfBlocks) {
                EXPECT_EQ(PieceOf(block.Get()), piece);
                EXPECT_TRUE(block->HasItems());
            }
        }
        if (stops.size() == 2) {
            EXPECT_NE(PieceOf(stops[0].shelfBlocks[0].Get()), PieceOf(stops[1].shelfBlocks[0].Get()));
        }
        // The stop planned last is walked to first.
        EXPECT_EQ(customer->my_Target.Get(), stops.back().shelfPoint.Get());
        // The customer is removed in the middle of its visit, so the count is set back by hand.
        // Without that it would reach 4, and the fifth customer would walk past with no stops.
        engine::Destroy(&customer->GetGameObject());
        gameplay->customerCount = 0;
    }
    EXPECT_EQ(stopCounts, (std::set<std::size_t>{1, 2}));
    EXPECT_EQ(blockCounts, (std::set<std::size_t>{1, 2}));
}

TEST_F(CustomerStopsTest, APieceBeingCarriedOrUnstockedIsNotPlannedAndNoPlanSendsTheCustomerOut) {
    Begin(9, {Stock(8, kShelfProduct)}, {Stock(0, 0), Stock(0, 0)});
    // The shelf has stock but is being carried, and the rack stands but is empty, so each piece is
    // ruled out for a different reason.
    Shelf()->PickContainer();
    ASSERT_TRUE(Shelf()->IsShiting());
    QV_Customer* customer = Spawn();
    ASSERT_TRUE(customer);
    EXPECT_TRUE(customer->GetCustomerData().empty());
    EXPECT_TRUE(customer->isFinalPosition);
    EXPECT_EQ(customer->my_Target.Get(), gameplay->finalPoint.Get());
    EXPECT_EQ(gameplay->customerCount, 0);
    // The customer did come in, so the day counts it, though customerCount is back at 0. With no
    // stop planned there was nothing to miss, so productsNotFound stays 0.
    EXPECT_EQ(Day().totalCustomers, 1);
    EXPECT_EQ(Day().productsNotFound, 0);
}

TEST_F(CustomerStopsTest, AVisitTakesProductsFromTheTopSavesTheStockBagsThemAndJoinsTheQueue) {
    Begin(9, {Stock(1, kShelfProduct), Stock(0, 0), Stock(0, 0), Stock(0, 0)}, {});
    QV_ShelfBlock* block = Shelf()->blocksList[0].Get();
    // Taken before the visit, since the block's list is empty afterwards; the checks below follow
    // this one product from shelf to hand to counter.
    const engine::Ref<QV_Item> product = block->ItemList().back();
    const engine::Ref<QV_Customer> customer(Spawn());
    ASSERT_TRUE(customer);
    ASSERT_EQ(customer->GetCustomerData().size(), 1u);
    ASSERT_TRUE(UntilDone(customer));
    ASSERT_TRUE(customer);
    // One product on the block gives one, whatever was drawn.
    ASSERT_EQ(customer->ItemsList().size(), 1u);
    EXPECT_EQ(customer->ItemsList()[0].Get(), product.Get());
    EXPECT_FALSE(block->HasItems());
    // The stored save, and not just the scene, must show 1 - 1 = 0 products left in the slot.
    EXPECT_EQ(StoredSave().containerData[0].slotsList[0].itemsCount, 0);
    EXPECT_TRUE(customer->InQueue());
    ASSERT_EQ(gameplay->checkingCustomer.size(), 1u);
    EXPECT_EQ(gameplay->checkingCustomer[0].Get(), customer.Get());
    EXPECT_TRUE(customer->canCheckout);
    // Bagged: hidden in the hand.
    ASSERT_TRUE(product);
    EXPECT_FALSE(product->GetGameObject().ActiveSelf());
    EXPECT_EQ(product->GetTransform().Parent(), customer->handPos.Get());
    EXPECT_EQ(customer->grabCount, 0);
    const std::vector<std::string>& played = customer->myAnimator->PlayedStates();
    EXPECT_NE(std::find(played.begin(), played.end(), "SingleGrab"), played.end());
    // At the head spot it lays the product on the first counter slot.
    ASSERT_TRUE(StepUntil([&] { return gameplay->itemsCount == 1; }, 40));
    ASSERT_TRUE(
        StepUntil([&] { return product->GetTransform().Parent() == gameplay->itemPoints[0].Get(); }, 5));
    EXPECT_TRUE(product->GetGameObject().ActiveSelf());
    EXPECT_EQ(gameplay->customerCount, 1);
}

TEST_F(CustomerStopsTest, ASecondCustomerInTheQueueWaitsAtTheNextSpotWithoutLayingOut) {
    Begin(9, {Stock(1, kShelfProduct), Stock(1, kShelfProduct), Stock(0, 0), Stock(0, 0)}, {});
    // One customer may plan both blocks and take both products, leaving none for the second to
    // queue with. The fixed seed keeps the draws the same in each run; a change in how many draws
    // are made may call for another seed.
    engine::Random::InitState(7);
    const engine::Ref<QV_Customer> first(Spawn());
    ASSERT_TRUE(UntilDone(first));
    const engine::Ref<QV_Customer> second(Spawn());
    ASSERT_TRUE(second);
    ASSERT_TRUE(UntilDone(second));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->InQueue() && second->InQueue());
    StepSeconds(25);
    EXPECT_FALSE(second->canCheckout);
    const glm::vec3 spot = gameplay->checkoutPoints[1]->Position();
    EXPECT_LT(glm::distance(second->GetTransform().Position(), glm::vec3(spot.x, 0, spot.z)), 0.05f);
    EXPECT_EQ(gameplay->itemsCount, static_cast<int>(first->ItemsList().size()));
    for (const auto& item : second->ItemsList()) EXPECT_FALSE(item->GetGameObject().ActiveSelf());
}

TEST_F(CustomerStopsTest, AStopWithNothingLeftSendsTheCustomerOutCountedAsNotFound) {
    Begin(9, {Stock(2, kShelfProduct), Stock(0, 0), Stock(0, 0), Stock(0, 0)}, {});
    const engine::Ref<QV_Customer> customer(Spawn());
    ASSERT_TRUE(customer);
    EXPECT_EQ(gameplay->customerCount, 1);
    // Somebody empties the block before the customer gets there.
    QV_ShelfBlock* block = Shelf()->blocksList[0].Get();
    // This goes around the customer's own way of taking products, so the list is cleared and
    // OnStateChange called by hand. Clearing first would lose the items still to be destroyed.
    for (const auto& item : block->ItemList()) engine::Destroy(item.Get() ? &item->GetGameObject() : nullptr);
    block->ItemList().clear();
    block->OnStateChange();
    ASSERT_TRUE(UntilDone(customer));
    ASSERT_TRUE(customer);
    EXPECT_TRUE(customer->isFinalPosition);
    EXPECT_EQ(customer->my_Target.Get(), gameplay->finalPoint.Get());
    EXPECT_TRUE(customer->ItemsList().empty());
    EXPECT_EQ(gameplay->customerCount, 0);
    EXPECT_EQ(Day().productsNotFound, 1);
    EXPECT_TRUE(gameplay->checkingCustomer.empty());
    EXPECT_TRUE(UntilGone(customer));
}

TEST_F(CustomerStopsTest, AStopCarriedOffMeanwhileIsDroppedAndTheNextIsTakenFromWhereTheCustomerStands) {
    Begin(9, {Stock(3, kShelfProduct), Stock(0, 0), Stock(0, 0), Stock(0, 0)},
          {Stock(3, kRackProduct), Stock(0, 0)});
    QV_Customer* made = nullptr;
    // Whether a plan has one stop or two is drawn, so seeds are tried until one gives two. The
    // customers passed over are destroyed and the count reset, or the store would be full after
    // four of them.
    for (int seed = 1; seed < 200 && !made; ++seed) {
        engine::Random::InitState(static_cast<unsigned>(seed));
        QV_Customer* c = Spawn();
        ASSERT_TRUE(c);
        if (c->GetCustomerData().size() == 2) {
            made = c;
        } else {
            engine::Destroy(&c->GetGameObject());
            gameplay->customerCount = 0;
        }
    }
    ASSERT_TRUE(made);
    const engine::Ref<QV_Customer> customer(made);
    // Stops are walked from the back of the list, so back() is the first one and front() the one
    // that is left when it is dropped.
    const QV_ItemsContainer* firstPiece = PieceOf(customer->GetCustomerData().back().shelfBlocks[0].Get());
    QV_ShelfBlock* otherBlock = customer->GetCustomerData().front().shelfBlocks[0].Get();
    const int otherProduct = otherBlock->ItemID();
    // The first stop's piece is picked up while the customer walks there.
    customer->GetCustomerData().back().shelfBlocks.back()->SetShifting(true);
    ASSERT_TRUE(StepUntil([&] { return !customer->ItemsList().empty(); }, 40));
    const glm::vec3 at = customer->GetTransform().Position();
    const engine::Transform* firstPoint = customer->my_Target.Get();
    EXPECT_NE(firstPiece, PieceOf(otherBlock));
    // Stop walks are not snapped: the customer ends within a corner's reach of the point.
    EXPECT_LT(
        glm::distance(glm::vec2(at.x, at.z), glm::vec2(firstPoint->Position().x, firstPoint->Position().z)),
        0.11f);
    // The two pieces hold different products, so the item ids show which piece these came from.
    for (const auto& item : customer->ItemsList()) EXPECT_EQ(item->itemData->itemID, otherProduct);
    ASSERT_TRUE(UntilDone(customer));
    EXPECT_TRUE(customer->InQueue());
}

TEST_F(CustomerStopsTest, AStopThatCantBeReachedIsDroppedAndTheCustomerLeavesCounted) {
    Begin(9, {Stock(3, kShelfProduct), Stock(0, 0), Stock(0, 0), Stock(0, 0)}, {});
    // Every standing point of the shelf is off the walkable floor.
    for (const auto& point : Shelf()->customerPoints) point->SetPosition({40, 0, 40});
    const engine::Ref<QV_Customer> customer(Spawn());
    ASSERT_TRUE(customer);
    ASSERT_TRUE(UntilDone(customer, 5));
    ASSERT_TRUE(customer);
    EXPECT_TRUE(customer->isFinalPosition);
    EXPECT_EQ(gameplay->customerCount, 0);
    EXPECT_EQ(Day().productsNotFound, 1);
    EXPECT_EQ(ProductsOn(*Shelf()->blocksList[0]), 3);
    EXPECT_TRUE(LogContains("no path"));
}

TEST_F(CustomerStopsTest, GrabEventsBeyondTheProductsTakenAreIgnored) {
    Begin(9, {Stock(1, kShelfProduct), Stock(0, 0), Stock(0, 0), Stock(0, 0)}, {});
    const engine::Ref<QV_Customer> customer(Spawn());
    ASSERT_TRUE(StepUntil([&] { return !customer->ItemsList().empty(); }, 40));
    // These calls come on top of the clip's own events. One product was taken, so itemIndex must
    // stop at 1 however many grabs follow, and grabCount must stop at 0 and not go to -1.
    customer->GrabItem();
    customer->GrabItem();
    customer->GrabItem();
    EXPECT_EQ(customer->itemIndex, 1);
    customer->PutItemInBag();
    customer->PutItemInBag();
    EXPECT_EQ(customer->grabCount, 0);
    ASSERT_TRUE(UntilDone(customer));
    EXPECT_EQ(gameplay->checkingCustomer.size(), 1u);
}

TEST_F(CustomerStopsTest, AFridgeDoorHeldByACustomerClosesAfterItsLastBagStepUnlessSomeoneElseHoldsIt) {
    constexpr int kFridgeProduct = 6;
    for (const bool otherHolder : {false, true}) {
        SCOPED_TRACE(otherHolder ? "held by another" : "alone");
        RestartGame();
        created.clear();
        Begin(9, {Piece(1, ShelfType::Fridge, {-3.5f, 0, 9}, 90,
                        {Stock(1, kFridgeProduct), Stock(0, 0), Stock(0, 0), Stock(0, 0)})});
        QV_ContainerAnim* door = gameplay->itemsContainers[0]->blocksList[0]->containerAnim.Get();
        ASSERT_NE(door, nullptr);
        // Stands for another holder. The door's count then goes 1, 2 and back to 1, and it stays
        // open; alone it goes 0, 1, 0 and closes.
        if (otherHolder) door->OpenCount(1);
        const engine::Ref<QV_Customer> customer(Spawn());
        ASSERT_TRUE(StepUntil([&] { return !customer->ItemsList().empty(); }, 40));
        EXPECT_TRUE(door->IsShownOpen());
        EXPECT_EQ(door->OpenCountValue(), otherHolder ? 2 : 1);
        ASSERT_TRUE(UntilDone(customer));
        StepSeconds(1);
        EXPECT_EQ(door->OpenCountValue(), otherHolder ? 1 : 0);
        EXPECT_EQ(door->IsShownOpen(), otherHolder);
    }
}

}  // namespace
