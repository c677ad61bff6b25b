// The payment at the checkout: the head of the queue offers a card or cash; the player types
// the card amount on the keypad or counts the change onto the tray; a correct amount completes
// the sale, sends the customer out and moves the queue up.

#include "effects/mrs_manager.h"
#include "effects/my_utility.h"
#include "localization/text_format.h"
#include "platform/app/random.h"
#include "platform/core/engine.h"
#include "platform/render/outline.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"
#include "store/customers/customer.h"
#include "store/daycycle/daily_stats.h"
#include "store/payment/card_keypad.h"
#include "store/payment/currency_click.h"

#include <algorithm>
#include <cmath>

namespace {

// paymentType holds one of these from SetPaymentType on; GivenAmount answers -1 for any other
// value.
constexpr int kCard = 1, kCash = 2;
constexpr float kTrayFlightSpeed = 2, kTrayFlightHeight = 0.1f;

// A copy of a money template held in the customer's hand, highlighted.
engine::GameObject* HoldInHand(const std::string& templateName, engine::Transform& hand,
                               glm::vec3 localPosition, glm::vec3 localEuler) {
    engine::GameObject* copy = engine::Instantiate(templateName, hand.Position(), hand.Rotation());
    if (!copy) return nullptr;
    if (auto* outline = copy->GetComponentInChildren<engine::Outline>(true)) outline->SetEnabled(true);
    // Parented before the local pose is set, because that position and those angles are relative
    // to the hand.
    copy->GetTransform().SetParent(&hand, true);
    copy->GetTransform().SetLocalPosition(localPosition);
    copy->GetTransform().SetLocalEulerAngles(localEuler);
    return copy;
}

}  // namespace

// Works in whole cents so that integer division can cut to dollars. A total of 3.50 times 3 is
// 1050 cents, cut to 1000, so 10.00 is offered. A multiple of 1 or less offers the exact total,
// which leaves no change to give.
float QV_Gameplay::CashOffer(float total, int multiple) {
    const long long totalCents = std::max(0LL, std::llround(static_cast<double>(total) * 100.0));
    if (multiple <= 1) return static_cast<float>(static_cast<double>(totalCents) / 100.0);
    // Whole dollars, never less than the total: a small total times the multiple may stay
    // under a dollar.
    const long long wholeDollars = totalCents * multiple / 100 * 100;
    // The floor for small sums: 0.30 times 2 is 60 cents, which cuts to 0, while (30 + 99) / 100 *
    // 100 gives 100, so 1.00 is offered.
    const long long roundedUp = (totalCents + 99) / 100 * 100;
    return static_cast<float>(static_cast<double>(std::max(wholeDollars, roundedUp)) / 100.0);
}

// Chooses how the head of the queue pays and puts the matching picture in the hand. The choice
// stays in paymentType, and for cash the offer in receivedAmount, until PaymentReceived opens the
// panel and SubmitPayment checks the amount.
void QV_Gameplay::SetPaymentType() {
    QV_Customer* head = QueueHead();
    if (!head) return;
    const bool cashier = CashierAtCounter();
    // With a cashier at the counter the money ignores taps, so the player cannot open the panel
    // through it.
    if (QV_CurrencyClick* click = head->currencyClick.Get())
        click->isClickable = cashier ? Clickable::No : Clickable::Yes;
    paymentType = engine::Random::Range(1, 3);
    engine::Transform* hand = head->currencyPos.Get();
    if (hand) hand->GetGameObject().SetActive(true);
    if (paymentType == kCard) {
        const std::string& card = engine::Random::Range(1, 3) == 1 ? bankCard : creditCard;
        if (hand) HoldInHand(card, *hand, glm::vec3(0), glm::vec3(0));
        // The card path leaves receivedAmount alone; SubmitPayment compares a card amount with
        // totalAmount instead.
        return;
    }
    const int multiple = engine::Random::Range(1, 10);
    receivedAmount = CashOffer(ParseFloat(totalAmount), multiple);
    // Three notes fanned out in the hand; they are only a picture, the amount is receivedAmount.
    for (int i = 0; i < 3 && dollarsList.size() > 1; ++i) {
        // The fan is centred on the hand: i = 0, 1, 2 gives turns of -18, 0 and 18 degrees and
        // heights of -0.002, 0 and 0.002, which keeps the notes from lying in one plane.
        const int note = engine::Random::Range(0, static_cast<int>(dollarsList.size()) - 1);
        if (hand)
            HoldInHand(dollarsList[static_cast<std::size_t>(note)], *hand,
                       {0, 0.002f * static_cast<float>(i) - 0.002f, 0},
                       {0, 18.0f * static_cast<float>(i) - 18, 0});
    }
}

// Reached from a tap on the offered money. It relies on SetPaymentType having run for this
// customer, since it reuses the stored paymentType.
void QV_Gameplay::PaymentReceived() {
    PaymentType(paymentType);
    if (QV_Customer* head = QueueHead()) head->PlayAnimation("Idle");
    if (CurrentObjective() == ObjectiveType::ServeCustomers)
        ManageInstruction(GetTranslation(paymentType == kCash ? "Key_Give_Change" : "Key_Enter_Payment"),
                          true, hud::kWhite);
}

void QV_Gameplay::PaymentType(int type) {
    givingAmount = 0;
    // The change due, fixed when the panel opens: 10.00 received for 3.50 gives 6.50. It must be
    // set before ShowGivingAmount, which picks its colour by comparing against it.
    changeAmount = AddMoney(receivedAmount, -totalAmount);
    GameplayUI& ui = uiElements;
    if (engine::Text* heading = ui.paymentType.Get()) {
        if (MRS_Manager* tweens = mRS_Manager.Get())
            tweens->ScaleTo(&heading->GetGameObject(), glm::vec3(1), 0.3f, true, true,
                            engine::EaseType::easeOutBack, engine::LoopType::none);
        heading->text = GetTranslation(type == kCard ? "Key_Card_Payment" : "Key_Cash_Payment");
        heading->SetEnabled(true);
    }
    hud::SetText(ui.paymentInfo, GetTranslation("Key_Enter_Total"));
    hud::SetText(ui.totalAmount, TextFormat::Of("${0:0.00}", totalAmount));
    hud::SetText(ui.receivedAmount, TextFormat::Of("{0:0.00}", receivedAmount));
    hud::SetText(ui.changeAmount, TextFormat::Of("{0:0.00}", changeAmount));
    ShowGivingAmount();
    if (engine::InputField* field = ui.inputField.Get()) field->SetText("");
    const bool card = type == kCard;
    hud::ShowTextObject(ui.paymentInfo, card);
    for (const engine::Ref<engine::Text>* row : {&ui.receivedAmount, &ui.changeAmount, &ui.givingAmount})
        hud::ShowParent(*row, !card);
    hud::SetActive(ui.cardPaymentPanel, card);
    hud::SetActive(ui.cashPaymentPanel, !card);
    // The checkout button stays hidden while a payment is open; SubmitPayment shows it again
    // unless cashierCall is set.
    hud::ShowButton(ui.checkoutBtn, false);
    if (card)
        PlaySFX(gameplaySounds.cardPanelSfx, 0.6f, 1);
    else
        PlaySFX(gameplaySounds.cashPanelSfx, 0.4f, 1);
}

void QV_Gameplay::ShowGivingAmount() {
    if (engine::Text* text = uiElements.givingAmount.Get()) {
        text->text = TextFormat::Of("{0:0.00}", givingAmount);
        // Exact float comparison works here because both sums are rounded to cents by AddMoney, so
        // equal cents give the same float.
        text->color = givingAmount == changeAmount ? hud::kGreen : hud::kRed;
    }
}

void QV_Gameplay::DigitalCurrency(const std::string& c) {
    engine::InputField* field = uiElements.inputField.Get();
    // The field's text is the only store of the typed amount, so without a field each key starts
    // again from empty text.
    const std::string text = card_keypad::Press(field ? field->GetText() : std::string(), c);
    if (field) field->SetText(text);
    preInput = c;
    onDigitalValue.Invoke(c);
    hud::SetText(uiElements.inputTxtVisible, "$ " + text);
    PlaySFX(gameplaySounds.numSfx, 0.2f, 1);
}

void QV_Gameplay::CashInDollars(int _Index) {
    CashIn(_Index, _Dollars, dollarsList, true);
}

void QV_Gameplay::CashInCents(int _Index) {
    CashIn(_Index, _Cents, centsList, false);
}

// Adds one note or coin to the change and flies a copy of it from the drawer to the tray. The
// value counts even when the tray or a matching template is absent, so the picture never decides
// the sum.
void QV_Gameplay::CashIn(int index, const std::vector<float>& values,
                         const std::vector<std::string>& templates, bool note) {
    if (index < 0 || index >= static_cast<int>(values.size())) return;
    CashCurrency(values[static_cast<std::size_t>(index)]);
    engine::Transform* tray = currencyPoint.Get();
    if (tray && index < static_cast<int>(templates.size())) {
        const engine::Transform* drawer = cashDrawerPoint.Get();
        const glm::vec3 from = drawer ? drawer->Position() : tray->Position();
        if (engine::GameObject* copy =
                engine::Instantiate(templates[static_cast<std::size_t>(index)], from)) {
            copy->GetTransform().SetLocalEulerAngles({0, engine::Random::Range(-90.0f, 90.0f), 0});
            // One offset serves both x and z, so money lands along a diagonal of the tray: 0.05
            // shifts it by 0.05 on each axis.
            const float spread = engine::Random::Range(-0.1f, 0.1f);
            engine::Transform& money = copy->GetTransform();
            MoveToPoint(&money, money.Position(), tray->Position() + glm::vec3(spread, 0, spread),
                        kTrayFlightSpeed, kTrayFlightHeight, false);
            // Being a child of the tray is what lets ClearCurrency find and remove the copy later.
            money.SetParent(tray, true);
        }
    }
    if (note)
        PlaySFX(gameplaySounds.swishSfx, 0.4f, 1.7f);
    else
        PlaySFX(gameplaySounds.centSfx, 0.6f, 1.2f);
}

void QV_Gameplay::CashCurrency(float value) {
    givingAmount = AddMoney(givingAmount, value);
    ShowGivingAmount();
}

void QV_Gameplay::ResetCashInput() {
    givingAmount = 0;
    if (engine::Text* text = uiElements.givingAmount.Get()) {
        text->text = TextFormat::Of("{0:0.00}", givingAmount);
        // With nothing given, the amount is right only if no change is due, so green appears when
        // received and total match.
        text->color = AddMoney(receivedAmount, -totalAmount) == 0 ? hud::kGreen : hud::kRed;
    }
    ClearCurrency();
    ClickSFX();
}

void QV_Gameplay::ClearCurrency() {
    engine::Transform* tray = currencyPoint.Get();
    if (!tray) return;
    // Counting down keeps the remaining indices valid even if a child leaves the list as it is
    // destroyed.
    for (std::size_t i = tray->ChildCount(); i-- > 0;) engine::Destroy(&tray->GetChild(i)->GetGameObject());
}

// Returns the cash counted out or the card amount typed. -1 marks a card entry that is missing or
// unreadable, a value that no total of zero or more can equal.
float QV_Gameplay::GivenAmount() {
    if (paymentType == kCash) return givingAmount;
    engine::InputField* field = uiElements.inputField.Get();
    if (paymentType != kCard || !field || field->GetText().empty()) return -1;
    std::string text = field->GetText();
    // A trailing separator is dropped and the field updated to match: "12," becomes "12", which
    // Read accepts, while the comma would have made it refuse.
    if (text.back() == '.' || text.back() == ',') {
        text.pop_back();
        field->SetText(text);
    }
    const std::optional<double> amount = card_keypad::Read(text);
    return amount ? ParseFloat(static_cast<float>(*amount)) : -1;
}

// Checks the amount, then closes the sale. A wrong amount returns before anything changes, so the
// player can correct it and submit again. After that point the order matters: the totals feed the
// texts, the currency and the day's statistics before they are zeroed.
void QV_Gameplay::SubmitPayment() {
    QV_Customer* head = QueueHead();
    if (!head) return;
    const bool cashier = CashierAtCounter();
    const float given = GivenAmount();
    const float due = paymentType == kCard ? totalAmount : changeAmount;
    // A cashier at the counter or a set cashierCall completes the sale whatever was entered.
    if (given != due && !cashier && !cashierCall) {
        ManageInstruction(GetTranslation("Key_Invalid_Payment"), true, hud::kRed);
        ErrorSFX();
        return;
    }
    GameplayUI& ui = uiElements;
    hud::SetText(ui.paymentType, GetTranslation("Key_Correct_Payment"));
    hud::SetText(ui.plusCurrency, TextFormat::Of("+$ {0:0.00}", totalAmount));
    if (engine::Text* heading = ui.paymentType.Get())
        if (MRS_Manager* tweens = mRS_Manager.Get())
            tweens->ScaleTo(&heading->GetGameObject(), glm::vec3(0), 0.3f, true, true,
                            engine::EaseType::easeInBack, engine::LoopType::none);
    hud::SetActive(ui.instructionBar, false);
    hud::ShowTextObject(ui.paymentInfo, false);
    hud::SetActive(ui.cardPaymentPanel, false);
    hud::SetActive(ui.cashPaymentPanel, false);
    hud::ShowParent(ui.plusCurrency, true);
    for (const engine::Ref<engine::Text>* row : {&ui.receivedAmount, &ui.changeAmount, &ui.givingAmount})
        hud::ShowParent(*row, false);
    if (!cashierCall) hud::ShowButton(ui.checkoutBtn, true);
    // The delay leaves the "+$" sum on screen for 0.35 seconds, just past the heading's 0.3 second
    // shrink, before ResetPaymentValue hides it.
    Invoke(&QV_Gameplay::ResetPaymentValue, 0.35f);

    head->SetDestination(finalPoint.Get(), "Walk", true, true, {});
    // The paid customer leaves the list before AlignCustomer runs, so the queue is moved up
    // without them.
    checkingCustomer.erase(checkingCustomer.begin());
    counterItems_.clear();
    SaveData& save = SaveData::Instance();
    save.GameCurrency = AddMoney(save.GameCurrency, totalAmount);
    if (QV_DailyStats* stats = QV_DailyStats::Instance()) {
        ++stats->servedCustomers;
        stats->totalIncome = AddMoney(stats->totalIncome, totalAmount);
    }
    // Zeroing receivedAmount matters for the next customer too: a card payment never sets it, and
    // PaymentType would otherwise show the old cash.
    totalAmount = givingAmount = changeAmount = receivedAmount = 0;
    --customerCount;
    AlignCustomer();
    UpdateStoreProgress();
    UpdateCurrency();
    // The sale's money is saved with it: quitting after the last sale must not lose it.
    SaveLoad::SaveProgress();
    // Runs once the sale is booked and saved; ObjectiveDone advances the count and saves again.
    if (CurrentObjective() == ObjectiveType::ServeCustomers) ObjectiveDone();
    if (customerCount <= 0 && !ContainerHasItems() && !cashierCall) {
        ManageInstruction(GetTranslation("Key_Products_Sold"), true, hud::kWhite);
        const engine::Ref<QV_Gameplay> self(this);
        // The message is cleared after 2 seconds through a Ref checked at that moment, not through
        // a raw this.
        MyUtility::Invoke(
            this,
            [self] {
                if (QV_Gameplay* g = self.Get()) g->ManageInstruction("", false, hud::kWhite);
            },
            2);
    }
    ClearCurrency();
    if (!cashierCall) {
        PlaySFX(gameplaySounds.seletionSfx, 0.4f, 1.2f);
        InterstitialStatus();
    }
    // Cleared last, because the checks above still read it; the flag therefore covers a single
    // completed sale.
    cashierCall = false;
}

// Empties the typed text and its visible copy together, so the next DigitalCurrency key starts a
// fresh amount, and tells the onDigitalValue listeners with an empty key.
void QV_Gameplay::ResetPaymentValue() {
    hud::SetText(uiElements.totalAmount, "$0.00");
    if (engine::InputField* field = uiElements.inputField.Get()) field->SetText("");
    hud::SetText(uiElements.inputTxtVisible, "$ ");
    hud::ShowParent(uiElements.plusCurrency, false);
    preInput.clear();
    onDigitalValue.Invoke(preInput);
}
