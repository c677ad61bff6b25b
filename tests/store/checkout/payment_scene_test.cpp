/*
 * Takes sales from the offered money to the customer's departure, by card and by cash, for the
 * player and for the cashier. The fixture brings one customer to the open payment panel, replacing
 * the randomly drawn offer with a fixed one; a test then enters an amount and submits it. A
 * refused submit leaves the customer at the head of the queue, while an accepted one removes it,
 * adds the total to the money, writes the save and lets the next customer come up. Two further
 * tests cover a customer destroyed in mid-sale and a store with nothing left to sell.
 */
#include "checkout_fixture.h"

#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

namespace {

using testsupport::CheckoutTest;

class StorePaymentTest : public CheckoutTest {
protected:
    static constexpr int kMilk = 6;

    // The store with one customer at the counter whose products are all scanned, offering
    // payment of that kind; the money is taken and the panel open.
    QV_Customer* AtPayment(int type, float total) {
        BeginCheckout();
        SetPrice(kMilk, total);
        // A single product priced at the wanted total makes the sale's total that amount.
        QV_Customer* head = QueueCustomer({kMilk});
        // Callers assert on the null, so a customer that never laid out its product fails the test
        // there.
        if (!UntilLaidOut(1)) return nullptr;
        EnterCheckout();
        ScanAll();
        // Comes after the scan, whose own draw it overwrites. Cash is handed over to the exact
        // total, so the change due is 0 until a test offers more.
        Offer(type, total);
        return head;
    }
    // Fixes the drawn offer: a card, or cash of `received`.
    void Offer(int type, float received) {
        // Both fields are set before the money is taken, because taking it opens the panel for
        // that type and works out the change from them.
        gameplay->paymentType = type;
        gameplay->receivedAmount = received;
        gameplay->PaymentReceived();
    }
    void Type(const std::string& text) { gameplay->uiElements.inputField->SetText(text); }
    // Needs the message, its red colour and the customer still waiting. The size check holds only
    // while one customer is queued.
    bool Refused() const {
        return gameplay->uiElements.instructionTxt->text == gameplay->GetTranslation("Key_Invalid_Payment") &&
               gameplay->uiElements.instructionTxt->color == glm::vec4(1, 0, 0, 1) &&
               gameplay->checkingCustomer.size() == 1;
    }
    // Type 1 means the card panel; any other value reads the cash panel.
    bool PanelOpen(int type) const {
        return (type == 1 ? gameplay->uiElements.cardPaymentPanel : gameplay->uiElements.cashPaymentPanel)
            ->ActiveSelf();
    }
};

TEST_F(StorePaymentTest, TheCardAmountMustReadAsTheTotal) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // The typed text is compared as an amount, so 3.3 and 3.30 both pass and a trailing point is
    // allowed. One cent over, a missing point, a sign, a comma, letters and no text are refused.
    for (const Case c : {Case{"3.3", true}, Case{"3.30", true}, Case{"3.", true}, Case{"", false}, Case{"3.31", false},
                         Case{"33", false}, Case{"-3", false}, Case{"1,5", false}, Case{"abc", false}}) {
        SCOPED_TRACE(c.typed);
        RestartGame();
        created.clear();
        // The row "3." needs a total of 3.00 to be right; the others are held against 3.30.
        const float total = std::string(c.typed) == "3." ? 3.0f : 3.30f;
        ASSERT_TRUE(AtPayment(1, total));
        EXPECT_TRUE(PanelOpen(1));
        Type(c.typed);
        gameplay->SubmitPayment();
        EXPECT_EQ(!Refused(), c.accepted);
        EXPECT_EQ(PanelOpen(1), !c.accepted);
        EXPECT_EQ(gameplay->checkingCustomer.empty(), c.accepted);
    }
}

TEST_F(StorePaymentTest, CashNeedsTheExactChangeOnTheTray) {
    ASSERT_TRUE(AtPayment(2, 3.35f));
    // Replaces the exact cash with 13, so the change becomes 13 - 3.35 = 9.65.
    Offer(2, 13);
    EXPECT_FLOAT_EQ(gameplay->changeAmount, 9.65f);
    EXPECT_EQ(std::string(gameplay->uiElements.changeAmount->text), "9.65");
    gameplay->CashInDollars(2);  // $10
    // 10 is 0.35 more than is due: too much change is refused just as too little is.
    gameplay->SubmitPayment();
    EXPECT_TRUE(Refused());
    gameplay->ResetCashInput();
    EXPECT_FLOAT_EQ(gameplay->givingAmount, 0);
    // The amount is 0 at once, but the pieces leave the tray only after a frame.
    StepFrames(1);
    EXPECT_EQ(gameplay->currencyPoint->ChildCount(), 0u);
    // 9.60: five cents short.
    for (const int note : {1, 0, 0, 0, 0}) gameplay->CashInDollars(note);
    gameplay->CashInCents(4);
    gameplay->CashInCents(2);
    gameplay->SubmitPayment();
    EXPECT_TRUE(Refused());
    EXPECT_EQ(gameplay->uiElements.givingAmount->color, glm::vec4(1, 0, 0, 1));
    gameplay->CashInCents(1);
    EXPECT_EQ(std::string(gameplay->uiElements.givingAmount->text), "9.65");
    EXPECT_EQ(gameplay->uiElements.givingAmount->color, glm::vec4(0, 1, 0, 1));
    // Five notes and three coins. The $10 note from before the reset would make it nine.
    EXPECT_EQ(gameplay->currencyPoint->ChildCount(), 8u);
    gameplay->SubmitPayment();
    EXPECT_TRUE(gameplay->checkingCustomer.empty());
    StepFrames(1);
    EXPECT_EQ(gameplay->currencyPoint->ChildCount(), 0u);
}

TEST_F(StorePaymentTest, TheCashiersSubmitIsNotChecked) {
    ASSERT_TRUE(AtPayment(1, 3.30f));
    // 1 is not the total of 3.30, so from the player this would be refused.
    Type("1");
    gameplay->cashierCall = true;
    gameplay->SubmitPayment();
    EXPECT_TRUE(gameplay->checkingCustomer.empty());
    // The flag covers one submit and is cleared by it, so the player's next amount is checked
    // again.
    EXPECT_FALSE(gameplay->cashierCall);
    EXPECT_FALSE(gameplay->uiElements.checkoutBtn->GetGameObject().ActiveSelf());
}

TEST_F(StorePaymentTest, AWholeSaleAddsTheMoneySavesItAndBringsTheNextCustomerUp) {
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type);
        RestartGame();
        created.clear();
        SaveData::Instance().GameCurrency = 20;
        QV_Customer* head = AtPayment(type, 3.35f);
        ASSERT_TRUE(head);
        const engine::Ref<QV_Customer> paid(head);
        // Queued before the payment, so that the sale has someone to bring up and the count falls
        // from 2 to 1.
        QV_Customer* next = QueueCustomer({kMilk, kMilk});
        EXPECT_EQ(gameplay->customerCount, 2);
        if (type == 1) {
            for (const char* key : {"3", ".", "3", "5"}) gameplay->DigitalCurrency(key);
            EXPECT_EQ(std::string(gameplay->uiElements.inputTxtVisible->text), "$ 3.35");
        }
        // Cash needs no counting here: the customer gave exactly 3.35, and an empty tray matches a
        // change of 0.
        gameplay->SubmitPayment();
        EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 23.35f);
        EXPECT_FLOAT_EQ(StoredSave().GameCurrency, 23.35f);
        EXPECT_EQ(Day().servedCustomers, 1);
        EXPECT_FLOAT_EQ(Day().totalIncome, 3.35f);
        EXPECT_EQ(gameplay->customerCount, 1);
        EXPECT_TRUE(gameplay->uiElements.checkoutBtn->GetGameObject().ActiveSelf());
        EXPECT_EQ(std::string(gameplay->uiElements.plusCurrency->text), "+$ 3.35");
        EXPECT_TRUE(paid->isFinalPosition);
        // The next customer walks up and lays its two products, tappable while serving.
        ASSERT_TRUE(UntilLaidOut(2));
        EXPECT_TRUE(next->canCheckout);
        EXPECT_EQ(next->ItemsList()[0]->isClickable, Clickable::Yes);
        EXPECT_EQ(std::string(gameplay->uiElements.totalAmount->text), "$0.00");
        EXPECT_TRUE(UntilGone(paid));
        RestartGame();
        // Read again after a restart: the money is in the stored save, 20 + 3.35.
        EXPECT_FLOAT_EQ(StoredSave().GameCurrency, 23.35f);
    }
}

TEST_F(StorePaymentTest, AHeadThatVanishesMidSaleFreesTheQueue) {
    // The head is lost at two stages: with products still to scan, and with the card panel already
    // open.
    for (const bool panelOpen : {false, true}) {
        SCOPED_TRACE(panelOpen ? "panel open" : "after one scan");
        RestartGame();
        created.clear();
        BeginCheckout();
        SetPrice(kMilk, 1.10f);
        const engine::Ref<QV_Customer> head(QueueCustomer({kMilk, kMilk, kMilk}));
        QV_Customer* next = QueueCustomer({kMilk});
        ASSERT_TRUE(UntilLaidOut(3));
        EnterCheckout();
        const std::vector<engine::Ref<QV_Item>> laid = head->ItemsList();
        if (panelOpen) {
            ScanAll();
            Offer(1, 0);
        } else {
            gameplay->ItemClicked(*laid[0]);
        }
        // Destroyed directly, past the normal payment and exit, so the store has to notice the
        // loss itself within the next frames.
        engine::Destroy(&head->GetGameObject());
        StepFrames(2);
        EXPECT_EQ(gameplay->checkingCustomer.size(), 1u);
        EXPECT_EQ(gameplay->customerCount, 1);
        EXPECT_FLOAT_EQ(gameplay->totalAmount, 0);
        EXPECT_FALSE(gameplay->uiElements.cardPaymentPanel->ActiveSelf());
        EXPECT_TRUE(gameplay->uiElements.checkoutBtn->GetGameObject().ActiveSelf());
        StepSeconds(1);
        for (const auto& item : laid) EXPECT_FALSE(item);
        // The next sale goes through.
        ASSERT_TRUE(UntilLaidOut(1));
        // No second entry to the checkout: the player is still serving after the loss.
        ScanAll();
        Offer(1, 0);
        // One milk at 1.10. Anything left over from the lost sale's total would make this amount
        // wrong.
        Type("1.1");
        gameplay->SubmitPayment();
        EXPECT_TRUE(gameplay->checkingCustomer.empty());
        EXPECT_EQ(gameplay->customerCount, 0);
        EXPECT_TRUE(next->isFinalPosition);
    }
}

TEST_F(StorePaymentTest, TheLastSaleOfAnEmptiedStoreSaysEverythingIsSold) {
    ASSERT_TRUE(AtPayment(1, 2.0f));
    for (const auto& piece : gameplay->itemsContainers)
        for (const auto& block : piece->blocksList) {
            for (const auto& item : block->ItemList()) engine::Destroy(&item->GetGameObject());
            // Destroying the items does not empty the block's own list, so it is cleared too. This
            // must come before the submit, which is when the store reports that all is sold.
            block->ItemList().clear();
        }
    Type("2");
    gameplay->SubmitPayment();
    EXPECT_EQ(std::string(gameplay->uiElements.instructionTxt->text), gameplay->GetTranslation("Key_Products_Sold"));
    // 1.9 and then 0.2 seconds bracket the message's 2 seconds on screen.
    StepSeconds(1.9);
    EXPECT_TRUE(gameplay->uiElements.instructionBar->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(gameplay->uiElements.instructionBar->ActiveSelf());
}

}  // namespace
