// A whole sale played only through the player's input: the tap on the aimed counter, a tap on
// each laid product where the main camera shows it, a tap on the money in the customer's hand,
// the keypad or the note and coin buttons for the amount the panel shows, the submit, and the
// checkout button back out.

#include "checkout_fixture.h"

#include "platform/ui/text.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using testsupport::CheckoutTest;

class CheckoutInputTest : public CheckoutTest {
protected:
    static constexpr int kMilk = 6;
    static constexpr int kTomato = 2;
};

TEST_F(CheckoutInputTest, AWholeSaleIsPlayedThroughTaps) {
    struct Case {
        const char* name;
        int type;
    };
    for (const Case c : {Case{"card", 1}, Case{"cash", 2}}) {
        SCOPED_TRACE(c.name);
        RestartGame();
        created.clear();
        // At the objective to check out, whose completion by the counter's tap brings up the
        // prompt to scan over the counter: the taps on the products go through it.
        BeginCheckout(8);
        UseStoreCustomers();
        SetPrice(kMilk, 1.10f);
        SetPrice(kTomato, 2.25f);
        const engine::Ref<QV_Customer> customer(QueueCustomer({kMilk, kTomato}));
        ASSERT_TRUE(UntilLaidOut(2));

        // The counter's tap starts serving; the view glides over the counter.
        AimAt("CashCounter");
        TapAim();
        ASSERT_EQ(gameplay->GameState(), GameStates::CheckOut);
        StepSeconds(0.6);

        ASSERT_EQ(gameplay->CurrentObjective(), ObjectiveType::ServeCustomers);
        ASSERT_EQ(TextOf("InstructionTxt"), gameplay->GetTranslation("Key_Tap_To_Scan"));
        const std::vector<engine::Ref<QV_Item>> laid = customer->ItemsList();
        ASSERT_EQ(laid.size(), 2u);
        long before = 0;
        for (std::size_t i = 0; i < laid.size(); ++i) {
            SCOPED_TRACE(i);
            if (i + 1 == laid.size()) SeedPayment(c.type, 4);
            TapPoint(OnScreen(laid[i]->GetGameObject()));
            ASSERT_TRUE(laid[i]->IsScanned()) << "the tap reached the product";
            // The first scan writes the save: the money before the sale.
            if (i == 0) before = std::lround(StoredSave().GameCurrency * 100);
        }
        EXPECT_EQ(TextOf("TotalAmount"), "$3.35");
        ASSERT_EQ(gameplay->paymentType, c.type);

        // The money in the hand, once the arm holds it out.
        StepSeconds(1);
        engine::GameObject& money = customer->currencyPos->GetGameObject();
        ASSERT_TRUE(money.ActiveInHierarchy());
        TapPoint(OnScreen(money));
        ASSERT_FALSE(money.ActiveSelf()) << "the tap reached the money";
        const long total = Cents(TextOf("TotalAmount"));
        EXPECT_EQ(total, 335);
        if (c.type == 1) {
            ASSERT_TRUE(gameplay->uiElements.cardPaymentPanel->ActiveSelf());
            const std::string typed = TextOf("TotalAmount").substr(1);
            for (const char key : typed) TapButton(std::string("KeyBtn_") + key);
            EXPECT_EQ(TextOf("InputTxtVisible"), "$ " + typed);
            TapButton("CardSubmitBtn");
        } else {
            ASSERT_TRUE(gameplay->uiElements.cashPaymentPanel->ActiveSelf());
            EXPECT_EQ(TextOf("ReceivedAmount"), "13.00");
            const long change = Cents(TextOf("ChangeAmount"));
            EXPECT_EQ(change, Cents(TextOf("ReceivedAmount")) - total);
            CountChange(change);
            EXPECT_EQ(TextOf("GivingAmount"), TextOf("ChangeAmount"));
            TapButton("CashSubmitBtn");
        }

        EXPECT_TRUE(gameplay->checkingCustomer.empty()) << "the payment completed";
        EXPECT_EQ(std::lround(StoredSave().GameCurrency * 100) - before, total);
        EXPECT_TRUE(customer->isFinalPosition) << "sent out";
        ASSERT_NE(Object("CheckoutBtn"), nullptr);
        TapButton("CheckoutBtn");
        StepSeconds(0.6);
        EXPECT_EQ(gameplay->GameState(), GameStates::Free);
        EXPECT_TRUE(gameplay->uiElements.playerControls->ActiveSelf());
        EXPECT_TRUE(UntilGone(customer)) << "walked out";
    }
}

}  // namespace
