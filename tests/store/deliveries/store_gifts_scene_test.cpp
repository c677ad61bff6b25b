/*
 * Follows the gift carton from its offer to its end, either expiring after its countdown or being
 * taken and becoming an ordinary carton, and checks the open carton that the tutorial drops. An
 * offer needs an owned licence, so most tests call Own before Begin starts the store. A gift is
 * told apart by its giftBox flag and has no record in the save until PickGiftBox turns it into a
 * normal carton. The label, the message bar and giftBoxAvailable are checked along the way.
 */
#include "delivery_fixture.h"

#include "platform/core/time.h"
#include "state/license_data.h"
#include "store/aim/item.h"
#include "store/aim/raycast_item.h"
#include "store/deliveries/gift_item.h"
#include "store/objectives/game_objectives.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testsupport::DeliveryTest;

class StoreGiftsTest : public DeliveryTest {
protected:
    // The licence the shop would show as owned.
    static void Own(int licence) {
        // The flag lives in the catalogue, not in the save, so it outlasts a restart within the
        // test until TearDown resets it.
        Catalogue::Instance().Licenses()[static_cast<std::size_t>(licence)]->isPurchased = true;
    }
    QV_GiftItem& Label() const { return *gameplay->giftItem; }
    bool LabelShown() const { return Label().GetGameObject().ActiveSelf(); }
    std::string LabelText() const { return std::string(Label().timerTxt->text); }
    static std::vector<QV_DeliveryBox*> Gifts() {
        // Cartons also returns ordinary deliveries, so those not flagged as gifts are taken out.
        std::vector<QV_DeliveryBox*> gifts = Cartons();
        std::erase_if(gifts, [](const QV_DeliveryBox* box) { return box->giftBox != GiftBox::Yes; });
        return gifts;
    }
    double Now() const { return engine::Time::GameTime(); }
};

TEST_F(StoreGiftsTest, AGiftIsOfferedAfter119SecondsCountsDownNinetyAndGoesThenTheNextFollows) {
    Own(0);
    Begin(kAfterDelivery);
    const double start = Now();
    EXPECT_FALSE(LabelShown());
    StepSeconds(118.9);
    EXPECT_TRUE(Gifts().empty());
    // Together with the 118.9 seconds above, this brackets the offer between 118.9 and 119.1.
    ASSERT_TRUE(StepUntil([] { return !Gifts().empty(); }, 0.2));
    EXPECT_NEAR(Now() - start, 119, 0.05);

    QV_DeliveryBox* gift = Gifts().front();
    const std::vector<int>& pool = Catalogue::Instance().Licenses()[0]->itemIDs;
    EXPECT_NE(std::find(pool.begin(), pool.end(), gift->itemID), pool.end())
        << "a product of the owned licence";
    EXPECT_EQ(gift->ItemCount(), Catalogue::Instance().GetItem(gift->itemID)->packCount);
    EXPECT_NEAR(glm::distance(gift->GetTransform().Position(), Label().GetTransform().Position()), 0, 1e-3f);
    EXPECT_TRUE(StoredSave().deliverBoxData.empty()) << "an untaken gift has no record";
    EXPECT_TRUE(gameplay->giftBoxAvailable);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(BarText(), TranslatedOrEmpty("Key_Gift_Box"));
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(LabelText(), "90s Left");
    StepSeconds(2.6);
    EXPECT_FALSE(BarShown());
    // 2.6 + 86.5 = 89.1 seconds into the countdown, so 89 whole seconds are gone and 90 - 89 = 1
    // is shown.
    StepSeconds(86.5);
    EXPECT_EQ(LabelText(), "01s Left");
    // The Ref turns false once the carton is destroyed; the raw pointer would be left dangling and
    // could not be tested.
    const engine::Ref<QV_DeliveryBox> carton(gift);
    ASSERT_TRUE(StepUntil([&] { return !carton; }, 1.1));
    EXPECT_NEAR(Now() - start, 119 + 90, 0.1);
    EXPECT_FALSE(LabelShown());
    EXPECT_FALSE(gameplay->giftBoxAvailable);

    const double expired = Now();
    // The next wait starts when the gift expires, not when it was offered, and may take up to a
    // second longer than 119.
    ASSERT_TRUE(StepUntil([] { return !Gifts().empty(); }, 121));
    EXPECT_GE(Now() - expired, 119 - 0.05);
    EXPECT_LE(Now() - expired, 120 + 0.05);
}

TEST_F(StoreGiftsTest, ATakenGiftIsSavedAndPickedUpAsAnOrdinaryCarton) {
    Own(0);
    Begin(kAfterDelivery);
    // Spawns the gift directly instead of stepping through the wait, with the flag set by hand as
    // it stands while a gift is on offer.
    gameplay->giftBoxAvailable = true;
    gameplay->SpawnGiftBox();
    ASSERT_EQ(Gifts().size(), 1u);
    QV_DeliveryBox* gift = Gifts().front();
    StepSeconds(1);

    // Tapping it asks for the offer and leaves it lying, armed.
    AimAtObject(gift->GetGameObject(), 1.6f);
    TapAim();
    EXPECT_NE(gift->GetTransform().Parent(), gameplay->itemPoint.Get());
    EXPECT_EQ(gift->raycastItem->isClickable, Clickable::Yes);

    // The reward for some other carton, or a gone one, gives nothing.
    QV_DeliveryBox* other = DropCarton(1, {0, 0, 7});
    const std::size_t records = StoredSave().deliverBoxData.size();
    // Neither call may touch the gift that is lying there, so the records and the label stay as
    // they were.
    gameplay->PickGiftBox(other);
    gameplay->PickGiftBox(nullptr);
    EXPECT_EQ(StoredSave().deliverBoxData.size(), records);
    EXPECT_TRUE(LabelShown());

    gameplay->PickGiftBox(gift);
    EXPECT_EQ(gift->giftBox, GiftBox::No);
    EXPECT_FALSE(LabelShown());
    EXPECT_FALSE(gameplay->giftBoxAvailable);
    EXPECT_EQ(gameplay->gameState, GameStates::ItemPicked);
    const SaveData stored = StoredSave();
    ASSERT_EQ(stored.deliverBoxData.size(), records + 1);
    EXPECT_EQ(stored.deliverBoxData.back().boxID, gift->boxID);
    EXPECT_EQ(stored.deliverBoxData.back().itemsCount, gift->ItemCount());
    const engine::Ref<QV_DeliveryBox> taken(gift);
    // More than the 90 seconds of the countdown, so the carton would vanish if taking it had not
    // ended the expiry.
    StepSeconds(95);
    EXPECT_TRUE(taken) << "a taken gift stays";
    Restart();
    EXPECT_EQ(Cartons().size(), records + 1) << "it comes back as a carton";
    EXPECT_TRUE(Gifts().empty());
}

TEST_F(StoreGiftsTest, WithoutAnOwnedLicenceNoGiftIsEverOffered) {
    Begin(kAfterDelivery);
    StepSeconds(125);
    EXPECT_TRUE(Gifts().empty());
    EXPECT_FALSE(LabelShown());
    // The flag is set although no gift lies in the store, and it blocks further offers: a licence
    // owned afterwards brings nothing in another 125 seconds.
    EXPECT_TRUE(gameplay->giftBoxAvailable) << "the offer stays spent for this scene";
    Own(0);
    StepSeconds(125);
    EXPECT_TRUE(Gifts().empty());
}

TEST_F(StoreGiftsTest, TheTutorialsFirstWaitDropsAnOpenCartonOfTheFirstProductWithItsRecord) {
    SaveData::Instance().ProfileCreated = true;
    Begin(0);
    ASSERT_EQ(gameplay->CurrentObjective(), ObjectiveType::WaitForDeliver);
    EXPECT_TRUE(Cartons().empty());
    // The carton is not there at start but drops within this time, and its arrival moves the
    // objective from 0 to 1.
    StepSeconds(0.6);
    const std::vector<QV_DeliveryBox*> cartons = Cartons();
    ASSERT_EQ(cartons.size(), 1u);
    const QV_DeliveryBox& box = *cartons.front();
    const QV_ItemData& first = *gameplay->itemsList.front();
    EXPECT_EQ(box.itemID, first.itemID);
    EXPECT_EQ(box.ItemCount(), first.packCount);
    EXPECT_TRUE(box.IsOpen());
    EXPECT_TRUE(box.itemPoints.front()->GetGameObject().ActiveSelf()) << "its products show";
    const glm::vec3 point = engine::GameObject::Find("TutorialDeliveryPoint")->GetTransform().Position();
    EXPECT_NEAR(box.GetTransform().Position().x, point.x, 1e-3f);
    EXPECT_NEAR(box.GetTransform().Position().z, point.z, 1e-3f);
    EXPECT_EQ(StoredSave().gameValues.objectiveIndex, 1);
    ASSERT_EQ(StoredSave().deliverBoxData.size(), 1u);
    // The record exists already, but its open state and count are read after a further two
    // seconds, when the opened carton has been saved.
    StepSeconds(2.1);
    const DeliverBoxData record = StoredSave().deliverBoxData.front();
    EXPECT_TRUE(record.isOpen);
    EXPECT_EQ(record.itemsCount, first.packCount);
    EXPECT_EQ(record.itemID, first.itemID);
}

}  // namespace
