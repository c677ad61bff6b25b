// The checkout mode: the player steps behind the counter and the view moves over it, the
// head's products on the counter are scanned one tap at a time into the bag, and the checkout
// button takes the player back out.

#include "localization/text_format.h"
#include "platform/core/engine.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/aim/item.h"
#include "store/checkout/cash_counter.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"
#include "store/customers/customer.h"
#include "store/daycycle/daily_stats.h"
#include "store/player/third_person_camera.h"

#include <algorithm>

namespace {

constexpr float kToBagSpeed = 2, kToBagHeight = 0.1f;

}  // namespace

// Null for an empty queue and also for a head whose object is gone, so callers test the result.
// The emptiness test must come first, as front() on an empty container is undefined.
QV_Customer* QV_Gameplay::QueueHead() const {
    return checkingCustomer.empty() ? nullptr : checkingCustomer.front().Get();
}

// Needs cashCounter set before the tap. When refused, it only replaces the instruction text and
// leaves the game state, view and controls alone.
void QV_Gameplay::StartCheckout() {
    QV_CashCounter* counter = cashCounter.Get();
    // A cashier finishing a customer after the hire ended still has the counter.
    if (!counter || CashierAtCounter()) {
        ManageInstruction("", false, hud::kWhite);
        ManageInstruction(GetTranslation("Key_Working_Cashier"), true, hud::kWhite);
        return;
    }
    gameState = GameStates::CheckOut;
    NotDetected();
    castRay = false;
    if (ThirdPersonCamera* view = _ThirdPersonCamera.Get()) {
        // Detached so that the pivot no longer follows a parent while the view moves over the
        // counter.
        if (engine::Transform* pivot = view->pivot.Get()) pivot->SetParent(nullptr, true);
        view->Checkingout(true, counter->checkoutPoint.Get(), true);
    }
    hud::SetActive(uiElements.playerControls, false);
    hud::SetActive(uiElements.instructionBar, false);
    hud::SetInteractable(uiElements.storeBtn, false);
    // The sale's total (and the payment heading) show in their header while the player serves.
    hud::ShowParent(uiElements.totalAmount, true);
    StartRoutine(ManageCheckout(this, false, 0.1f, counter->checkoutPoint));
    // Scanned products stay disarmed, so a player who left and came back goes on with the rest.
    if (QV_Customer* head = QueueHead())
        for (const engine::Ref<QV_Item>& item : head->ItemsList())
            if (QV_Item* i = item.Get(); i && !i->IsScanned()) i->ManageClickable(Clickable::Yes);
    // ObjectiveDone can change the current objective, which is why it is read again for the
    // scanning hint.
    if (CurrentObjective() == ObjectiveType::Checkout) {
        ObjectiveDone();
        if (CurrentObjective() == ObjectiveType::ServeCustomers && itemsCount > 0)
            ManageInstruction(GetTranslation("Key_Tap_To_Scan"), true, hud::kWhite);
    }
}

// Serves both directions. Entering passes false and 0.1: the checkout button shows and the
// controls are set hidden after the delay. Leaving passes true and 0.5: the button hides and the
// controls return half a second later. Without a reference point the player stays in place.
engine::Routine QV_Gameplay::ManageCheckout(QV_Gameplay* self, bool activeControls, float delay,
                                            engine::Ref<engine::Transform> refPos) {
    engine::Transform* player = self->myPlayer.Get();
    if (const engine::Transform* at = refPos.Get(); player && at) {
        player->SetPosition(at->Position());
        player->SetRotation(at->Rotation());
    }
    hud::ShowButton(self->uiElements.checkoutBtn, !activeControls);
    co_await engine::WaitForSeconds{delay};
    hud::SetActive(self->uiElements.playerControls, activeControls);
}

// Undoes StartCheckout. The free point is fetched before cashCounter is cleared, and may be null.
void QV_Gameplay::LeaveCheckout() {
    castRay = true;
    QV_CashCounter* counter = cashCounter.Get();
    engine::Transform* freePoint = counter ? counter->freePoint.Get() : nullptr;
    StartRoutine(ManageCheckout(this, true, 0.5f, freePoint));
    if (ThirdPersonCamera* view = _ThirdPersonCamera.Get())
        view->Checkingout(false, freePoint, CurrentObjective() != ObjectiveType::PlaceOrder);
    cashCounter = nullptr;
    gameState = GameStates::Free;
    // Unscanned products are disarmed too, since they may be tapped only from behind the counter;
    // StartCheckout arms them again.
    if (QV_Customer* head = QueueHead())
        for (const engine::Ref<QV_Item>& item : head->ItemsList())
            if (QV_Item* i = item.Get()) i->ManageClickable(Clickable::No);
    hud::SetInteractable(uiElements.storeBtn, true);
    hud::ShowParent(uiElements.totalAmount, false);
}

// Sells one product, for the player's tap and for CashierServiceRoutine alike. The last product of
// the sale also starts the payment.
void QV_Gameplay::ItemClicked(QV_Item& _Item) {
    // Two taps in one frame, or the cashier after the player, must not sell a product twice.
    if (_Item.IsScanned()) return;
    _Item.MarkScanned();
    _Item.ManageClickable(Clickable::No);
    const QV_ItemData* data = _Item.itemData;
    // A product without data sells for 0 but is still counted off below, so the sale can reach its
    // payment.
    const float sellingPrice = data ? data->sellingPrice : 0;
    totalAmount = AddMoney(totalAmount, sellingPrice);
    if (engine::Text* text = uiElements.totalAmount.Get())
        text->text = TextFormat::Of("${0:0.00}", totalAmount);
    // Hidden from the first scan on, so the player can't step out with a sale half done.
    hud::ShowButton(uiElements.checkoutBtn, false);
    engine::Transform& item = _Item.GetTransform();
    const engine::Transform* bag = packagePoint.Get();
    // Without a bag point the flight ends where it began.
    MoveToPoint(&item, item.Position(), bag ? bag->Position() : item.Position(), kToBagSpeed, kToBagHeight,
                true);

    const bool cashier = CashierAtCounter();
    // Compares the count before lowering it. With two products the first scan sees 2 and leaves 1;
    // the second sees 1, leaves 0 and moves on to payment.
    if (itemsCount-- <= 1) {
        // Must run before the hint below, which picks its text by paymentType.
        SetPaymentType();
        if (QV_Customer* head = QueueHead()) head->PlayAnimation("PayNow");
        if (CurrentObjective() == ObjectiveType::ServeCustomers && !cashier)
            ManageInstruction(GetTranslation(paymentType == 2 ? "Key_Accept_Cash" : "Key_Accept_Card"), true,
                              hud::kWhite);
    }
    if (!cashier) PlaySFX(gameplaySounds.itemScanSfx, 1, 1);

    // Never negative: a product bought at 2.00 and sold at 3.00 adds 1.00, one sold at 1.50 adds 0
    // rather than taking progress away.
    const float profit = data ? std::max(0.0f, data->sellingPrice - data->unitPrice) : 0;
    GameValues& values = SaveData::Instance().gameValues;
    values.storeProgress = AddMoney(values.storeProgress, profit);
    SaveLoad::SaveProgress();
    // The day's statistics keep their own running sum beside the saved one, so both get the same
    // profit.
    if (QV_DailyStats* stats = QV_DailyStats::Instance())
        stats->storeProgress = AddMoney(stats->storeProgress, profit);
}
