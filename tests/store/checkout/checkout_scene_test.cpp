/*
 * Plays the serving side of the counter up to the offer of payment: laying out products, scanning
 * them, and entering and leaving the checkout. The fixture opens the scene, queues customers with
 * chosen products and waits until the head has laid them out; only then can the player enter and
 * scan. The tests read the results from the store's counters and panels, from the written save and
 * from the camera. They call the store's own methods instead of tapping the screen.
 */
#include "checkout_fixture.h"

#include "platform/ui/text.h"
#include "store/player/third_person_camera.h"

namespace {

using testsupport::CheckoutTest;

class StoreCheckoutTest : public CheckoutTest {
protected:
    static constexpr int kMilk = 6;    // unit price 0.85
    static constexpr int kTomato = 2;  // unit price 0.80
    std::string Total() const { return std::string(gameplay->uiElements.totalAmount->text); }
};

// The selling price goes to the total and the margin over the unit price to the experience. Milk
// sells at its unit price of 0.85 and adds 0; the tomato adds 2.25 - 0.80 = 1.45.
TEST_F(StoreCheckoutTest, ScanningAddsEachPriceToTheTotalAndTheProfitToTheExperience) {
    BeginCheckout();
    SetPrice(kMilk, 0.85f);
    SetPrice(kTomato, 2.25f);
    QueueCustomer({kMilk, kTomato});
    ASSERT_TRUE(UntilLaidOut(2));
    EnterCheckout();
    QV_Customer* head = gameplay->checkingCustomer.front().Get();
    for (const auto& item : head->ItemsList()) EXPECT_EQ(item->isClickable, Clickable::Yes);

    gameplay->ItemClicked(*head->ItemsList()[0]);
    EXPECT_EQ(Total(), "$0.85");
    // Sold at its unit price: no experience, and the save is still written.
    EXPECT_FLOAT_EQ(StoredSave().gameValues.storeProgress, 0);
    EXPECT_EQ(gameplay->itemsCount, 1);
    // The way out of the checkout is hidden once a sale has begun.
    EXPECT_FALSE(gameplay->uiElements.checkoutBtn->GetGameObject().ActiveSelf());

    // Two taps on one product in one frame, and a scan after them, count once.
    const engine::Ref<QV_Item> tomato = head->ItemsList()[1];
    gameplay->ItemClicked(*tomato);
    gameplay->ItemClicked(*tomato);
    // 0.85 + 2.25 = 3.10; counting the second tap would give 5.35 and bring itemsCount below 0.
    EXPECT_EQ(Total(), "$3.10");
    EXPECT_EQ(gameplay->itemsCount, 0);
    EXPECT_FLOAT_EQ(StoredSave().gameValues.storeProgress, 1.45f);
    EXPECT_FLOAT_EQ(Day().storeProgress, 1.45f);
    // The last scan: the customer offers payment.
    EXPECT_EQ(head->myAnimator->CurrentState(), "PayNow");
    EXPECT_TRUE(head->currencyPos->GetGameObject().ActiveSelf());
    // Scanned products fly into the bag and are gone.
    StepSeconds(1);
    // The Ref reads false once its product is destroyed, which a plain pointer could not tell.
    EXPECT_FALSE(tomato);
}

TEST_F(StoreCheckoutTest, ACustomerLaysItsProductsOnceAndTheSecondWaitsAtTheNextSpot) {
    BeginCheckout();
    QV_Customer* first = QueueCustomer({kMilk, kMilk});
    ASSERT_TRUE(UntilLaidOut(2));
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(first->ItemsList()[i]->GetTransform().Parent(), gameplay->itemPoints[i].Get());
    // Not tappable while the player is away.
    EXPECT_EQ(first->ItemsList()[0]->isClickable, Clickable::No);
    // Asking the same customer to lay out again must change nothing: the count stays 2 and does
    // not become 4.
    gameplay->CustomerCheckout(*first);
    EXPECT_EQ(gameplay->itemsCount, 2);
    QV_Customer* second = QueueCustomer({kTomato});
    // Long enough to walk to the counter, so the second customer is held back by the first and not
    // by the distance. Its product stays hidden in its bag meanwhile.
    StepSeconds(15);
    EXPECT_FALSE(second->canCheckout);
    EXPECT_EQ(gameplay->itemsCount, 2);
    EXPECT_FALSE(second->ItemsList()[0]->GetGameObject().ActiveSelf());
}

TEST_F(StoreCheckoutTest, TheCounterTapWithACashierHiredOnlySaysTheCashierWorks) {
    BeginCheckout();
    SaveData::Instance().gameValues.cashierHired = true;
    const glm::vec3 before = gameplay->myPlayer->Position();
    EnterCheckout();
    EXPECT_EQ(gameplay->GameState(), GameStates::Free);
    // Compared exactly: the player must not be moved at all.
    EXPECT_EQ(gameplay->myPlayer->Position(), before);
    EXPECT_EQ(std::string(gameplay->uiElements.instructionTxt->text), gameplay->GetTranslation("Key_Working_Cashier"));
}

TEST_F(StoreCheckoutTest, LeavingPutsThePlayerAtTheFreeSpotWithTheEyeBackHome) {
    struct Case {
        int objectiveIndex;
        bool yawFromFreeSpot;
    };
    // At objective 9 leaving turns the view to the free spot's direction; at objective 6 it keeps
    // the direction it had while serving.
    for (const Case c : {Case{9, true}, Case{6, false}}) {
        SCOPED_TRACE(c.objectiveIndex);
        RestartGame();
        created.clear();
        BeginCheckout(c.objectiveIndex);
        EnterCheckout();
        ThirdPersonCamera* view = gameplay->_ThirdPersonCamera.Get();
        auto* counter = engine::FindObjectOfType<QV_CashCounter>();
        EXPECT_EQ(gameplay->GameState(), GameStates::CheckOut);
        EXPECT_TRUE(view->IsLent());
        const glm::vec3 over = counter->checkoutPoint->Position() + glm::vec3(0, 1.64f, 0);
        EXPECT_LT(glm::distance(view->pivot->Position(), over), 0.01f);
        EXPECT_TRUE(gameplay->uiElements.checkoutBtn->GetGameObject().ActiveSelf());
        // Read before leaving, since the view may turn on the way back.
        const float servingYaw = view->yaw;
        gameplay->LeaveCheckout();
        // The view glides home, so it is given time to arrive before it counts as no longer lent.
        StepSeconds(0.7);
        EXPECT_EQ(gameplay->GameState(), GameStates::Free);
        EXPECT_FALSE(view->IsLent());
        EXPECT_LT(glm::distance(view->pivot->Position(), gameplay->myPlayer->Position() + glm::vec3(0, 1.6f, 0)),
                  0.01f);
        EXPECT_LT(glm::distance(gameplay->myPlayer->Position(), counter->freePoint->Position()), 0.01f);
        EXPECT_NEAR(view->yaw, c.yawFromFreeSpot ? counter->freePoint->EulerAngles().y : servingYaw, 0.01f);
        EXPECT_FLOAT_EQ(view->pitch, view->initialAngle);
        EXPECT_TRUE(gameplay->uiElements.playerControls->ActiveSelf());
    }
}

}  // namespace
