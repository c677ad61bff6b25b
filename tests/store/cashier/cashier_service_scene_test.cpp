// The hired cashier at the counter: each head that reaches the counter is scanned and paid by
// the cashier with fixed waits of game time, silently, once, and only its unscanned products.

#include "../checkout/checkout_fixture.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/context.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "store/cashier/cashier.h"

#include <algorithm>
#include <string>

namespace {

using testsupport::CheckoutTest;

// Starts each test with the checkout begun, known prices and a balance of 20. A head with two
// milks and a tomato pays 2 x 1.25 + 2.0 = 4.5, which gives the 24.5 expected below; a further
// tomato brings it to 26.5.
class CashierServiceTest : public CheckoutTest {
protected:
    static constexpr int kMilk = 6;    // unit price 0.85
    static constexpr int kTomato = 2;  // unit price 0.80

    void SetUp() override {
        CheckoutTest::SetUp();
        BeginCheckout();
        SetPrice(kMilk, 1.25f);
        SetPrice(kTomato, 2.0f);
        SaveData::Instance().GameCurrency = 20;
    }

    // Counts the scan clip by name among everything the silent backend has recorded. The record
    // keeps growing, so tests compare it with a count taken earlier.
    int ScanSounds() const {
        const std::string& scan = gameplay->gameplaySounds.itemScanSfx->Name();
        const auto& played = engine::Ctx().Module<engine::AudioSystem>().Silent()->Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [&](const auto& record) { return record.clipName == scan; }));
    }
    std::string Prompt() const { return std::string(gameplay->uiElements.instructionTxt->text); }
    bool QueueEmpty() const { return gameplay->checkingCustomer.empty(); }
    /// Products still lying on the counter slots.
    int OnCounter() const {
        int count = 0;
        // A scanned product leaves its slot for the bag, so zero children over all slots means
        // nothing is left to scan.
        for (const auto& slot : gameplay->itemPoints) count += static_cast<int>(slot->ChildCount());
        return count;
    }
};

TEST_F(CashierServiceTest, AHeadOfThreeProductsIsServedInFiveAndAHalfSecondsOfGameTimeSilently) {
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "double speed" : "normal speed");
        if (doubled) {
            // The second round needs a new store, so the work of SetUp is repeated by hand before
            // the speed is doubled.
            RestartGame();
            created.clear();
            BeginCheckout();
            SetPrice(kMilk, 1.25f);
            SetPrice(kTomato, 2.0f);
            SaveData::Instance().GameCurrency = 20;
            gameplay->DoubleGameSpeed();
        }
        const float scale = doubled ? 2 : 1;
        QueueCustomer({kMilk, kMilk, kTomato});
        ASSERT_TRUE(UntilLaidOut(3));
        const int soundsBefore = ScanSounds();
        // Both clocks are read after the products are laid out and just before the hire, so the
        // customer's walk is not part of the measured time.
        const double gameStart = engine::Time::GameTime(), realStart = engine::Time::RealtimeSinceStartup();
        ASSERT_TRUE(gameplay->HireCashier(true, 180));
        // With no items left but the customer not yet paid, this is the moment at which a player
        // would be prompted to take the money.
        ASSERT_TRUE(StepUntil([&] { return gameplay->itemsCount == 0; }, 10));
        // No scan sound and no prompt to take the money: the cashier takes it.
        EXPECT_EQ(ScanSounds(), soundsBefore);
        EXPECT_NE(Prompt(), gameplay->GetTranslation("Key_Accept_Card"));
        EXPECT_NE(Prompt(), gameplay->GetTranslation("Key_Accept_Cash"));
        ASSERT_TRUE(StepUntil([&] { return QueueEmpty(); }, 10));
        // 1.7 + 3 x 0.25 + 1 + 2 s, each wait ending on the first frame after it.
        const double game = engine::Time::GameTime() - gameStart;
        const double real = engine::Time::RealtimeSinceStartup() - realStart;
        EXPECT_GE(game, 5.45 - 1e-6);
        // There are six waits, 1 + 3 + 1 + 1, and each may overrun by up to a frame, which leaves
        // two frames to spare. A frame covers kStep x scale of game time, so the slack grows with
        // the speed.
        EXPECT_LE(game, 5.45 + 8 * kStep * scale);
        // At double speed the 5.45 s of game time pass in about 2.73 real seconds.
        EXPECT_NEAR(real, game / scale, 1e-6 + kStep);
        EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 24.5f);
        EXPECT_EQ(Day().servedCustomers, 1);
        EXPECT_EQ(gameplay->customerCount, 0);
        EXPECT_FALSE(gameplay->cashierCall);
        const std::vector<std::string>& states = gameplay->_Cashier->myAnimator->PlayedStates();
        // Checked before indexing, because size() - 2 is unsigned and would wrap round on a
        // shorter list.
        ASSERT_GE(states.size(), 2u);
        EXPECT_EQ(states[states.size() - 2], "Typing");
        EXPECT_EQ(states.back(), "Idle");
    }
}

TEST_F(CashierServiceTest, AHeadIsServedOnceWhenTheHireStartsDuringItsWalkOrAfterPartOfItsScans) {
    for (const bool partlyScanned : {false, true}) {
        SCOPED_TRACE(partlyScanned ? "after two of three scans" : "during the walk");
        if (partlyScanned) {
            RestartGame();
            created.clear();
            SetUp();
        }
        QV_Customer* first = QueueCustomer({kMilk, kMilk, kTomato});
        QV_Customer* second = QueueCustomer({kTomato});
        if (partlyScanned) {
            ASSERT_TRUE(UntilLaidOut(3));
            EnterCheckout();
            // The player scans two products and walks away, which leaves one for the cashier. The
            // customer still pays for all three.
            gameplay->ItemClicked(*first->ItemsList()[0]);
            gameplay->ItemClicked(*first->ItemsList()[1]);
            gameplay->LeaveCheckout();
            StepSeconds(1);
        }
        // Makes sure the first round really hires during the walk; if the products were already
        // laid, it would test something else.
        ASSERT_FALSE(first->ProductsLaid() && !partlyScanned);
        // Taken after the player's own scans, so that any later scan sound would be the cashier's.
        const int soundsBefore = ScanSounds();
        ASSERT_TRUE(gameplay->HireCashier(true, 180));

        // The second customer may be gone if it is served too early, so it is checked through this
        // reference before its pointer is compared.
        const engine::Ref<QV_Customer> next(second);
        ASSERT_TRUE(StepUntil([&] { return Day().servedCustomers >= 1; }, 30));
        // The next head is not paid on its way up, nor the first twice.
        StepSeconds(1);
        EXPECT_EQ(Day().servedCustomers, 1);
        // Paying the first head twice would give 29 and paying the second one early 26.5, so the
        // balance tells the two mistakes apart.
        EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 24.5f);
        EXPECT_FLOAT_EQ(Day().storeProgress, 2.0f);
        ASSERT_TRUE(next);
        EXPECT_EQ(gameplay->checkingCustomer.front().Get(), second);
        EXPECT_EQ(gameplay->customerCount, 1);
        EXPECT_EQ(ScanSounds(), soundsBefore);
        // Each product was scanned once, from the counter, into the bag.
        EXPECT_EQ(OnCounter(), 0);
        // The next head is served by the cashier in turn.
        ASSERT_TRUE(StepUntil([&] { return QueueEmpty(); }, 30));
        // A further second after the queue is empty gives a repeated payment time to show in the
        // totals.
        StepSeconds(1);
        EXPECT_EQ(Day().servedCustomers, 2);
        EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 26.5f);
        EXPECT_FLOAT_EQ(Day().storeProgress, 3.2f);
        EXPECT_EQ(gameplay->customerCount, 0);
        EXPECT_EQ(gameplay->itemsCount, 0);
        EXPECT_EQ(OnCounter(), 0);
        EXPECT_EQ(ScanSounds(), soundsBefore);
    }
}

TEST_F(CashierServiceTest, ABegunServiceFinishesAfterTheHireEndsAndTheCounterWaitsForIt) {
    QueueCustomer({kMilk, kMilk, kTomato});
    ASSERT_TRUE(UntilLaidOut(3));
    // The hire lasts 2 s but serving three products takes 5.45 s, so at the 3 s mark the hire is
    // over and the service still has about 2.45 s to go.
    ASSERT_TRUE(gameplay->HireCashier(true, 2));
    StepSeconds(3);
    EXPECT_FALSE(SaveData::Instance().gameValues.cashierHired);
    EXPECT_FALSE(gameplay->_Cashier->GetGameObject().ActiveSelf());
    EnterCheckout();
    // The player is turned away although the cashier is already hidden, because two parties
    // serving the same head could scan or charge it twice.
    EXPECT_EQ(gameplay->GameState(), GameStates::Free);
    EXPECT_EQ(Prompt(), gameplay->GetTranslation("Key_Working_Cashier"));

    ASSERT_TRUE(StepUntil([&] { return QueueEmpty(); }, 10));
    EXPECT_EQ(Day().servedCustomers, 1);
    EXPECT_FLOAT_EQ(SaveData::Instance().GameCurrency, 24.5f);
    // The same call that was refused above succeeds once the begun service has emptied the queue.
    EnterCheckout();
    EXPECT_EQ(gameplay->GameState(), GameStates::CheckOut);
}

}  // namespace
