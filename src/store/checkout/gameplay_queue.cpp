// The checkout queue: customers who took products wait at the spots in front of the counter,
// head first; the head lays its products on the counter slots when it arrives.

#include "platform/core/engine.h"
#include "state/save_data.h"
#include "store/aim/item.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"
#include "store/customers/customer.h"

#include <algorithm>

namespace {

// Keeps the checkout queue in checkingCustomer, where index 0 is the head and the index picks the
// waiting spot. Joining or moving up goes through SendToQueueSpot, and only the head gets an
// arrival callback, which lays its products out and fills counterItems_ and itemsCount for the
// sale. Removing a customer clears the sale if it was the head, then sends everyone still queued
// to their new spots.
constexpr float kToCounterSpeed = 3, kToCounterHeight = 0.4f;

}  // namespace

void QV_Gameplay::SetCustomerCheckoutPoint(QV_Customer& _Customer) {
    checkingCustomer.emplace_back(&_Customer);
    SendToQueueSpot(_Customer, static_cast<int>(checkingCustomer.size()) - 1);
}

void QV_Gameplay::AlignCustomer() {
    for (int i = 0; i < static_cast<int>(checkingCustomer.size()); ++i)
        if (QV_Customer* customer = checkingCustomer[static_cast<std::size_t>(i)].Get())
            SendToQueueSpot(*customer, i);
}

// With three spots, position 4 gives min(4, 2) = 2, so customers 2, 3 and 4 share the last spot.
// Without spots the destination is null.
void QV_Gameplay::SendToQueueSpot(QV_Customer& customer, int position) {
    customer.canCheckout = position == 0;
    // A customer past the last spot waits at the last one.
    engine::Transform* spot =
        checkoutPoints.empty()
            ? nullptr
            : checkoutPoints[std::min(static_cast<std::size_t>(position), checkoutPoints.size() - 1)].Get();
    std::function<void()> arrival;
    if (customer.canCheckout) {
        // The callback runs after a walk, during which either object may be destroyed, so it holds
        // Refs and checks both instead of keeping raw pointers.
        const engine::Ref<QV_Gameplay> self(this);
        const engine::Ref<QV_Customer> head(&customer);
        arrival = [self, head] {
            QV_Gameplay* gameplay = self.Get();
            QV_Customer* c = head.Get();
            if (gameplay && c) gameplay->CustomerCheckout(*c);
        };
    }
    customer.SetDestination(spot, "Walk", false, true, std::move(arrival));
}

void QV_Gameplay::CustomerCheckout(QV_Customer& _Customer) {
    // A customer sent up the queue while still turning at its old spot may arrive twice.
    if (_Customer.ProductsLaid()) return;
    // Set before any product is moved, so a second arrival returns early and cannot add the same
    // products to counterItems_ and itemsCount again.
    _Customer.MarkProductsLaid();
    const bool cashier = CashierAtCounter();
    std::vector<engine::Ref<QV_Item>>& items = _Customer.ItemsList();
    for (std::size_t i = 0; i < items.size(); ++i) {
        QV_Item* item = items[i].Get();
        if (!item) continue;
        engine::Transform& transform = item->GetTransform();
        transform.SetParent(nullptr, true);
        item->GetGameObject().SetActive(true);
        // The slot follows the list index, so a destroyed product leaves its slot empty. Products
        // beyond the last slot get an empty Ref but still count towards the sale.
        const engine::Ref<engine::Transform> slot =
            i < itemPoints.size() ? itemPoints[i] : engine::Ref<engine::Transform>();
        MoveCustomerItemToPoint(&transform, kToCounterSpeed, kToCounterHeight, transform.Position(),
                                glm::vec3(0), slot);
        if (gameState == GameStates::CheckOut && !cashier) item->ManageClickable(Clickable::Yes);
        counterItems_.emplace_back(item);
        ++itemsCount;
    }
    if (CurrentObjective() == ObjectiveType::ServeCustomers && gameState == GameStates::CheckOut) {
        castRay = false;
        ManageInstruction(GetTranslation("Key_Tap_To_Scan"), true, hud::kWhite);
    }
    // Comes last because the cashier's service needs the products already on the counter.
    if (SaveData::Instance().gameValues.cashierHired) CashierService(_Customer);
}

void QV_Gameplay::RemoveFromQueue(QV_Customer* customer) {
    bool removed = false;
    // The index advances only past customers who stay, since an erase shifts the next one into
    // place. With A, B, C queued and B destroyed, C moves to index 1 and A's sale is untouched.
    for (std::size_t i = 0; i < checkingCustomer.size();) {
        const engine::Ref<QV_Customer>& queued = checkingCustomer[i];
        // The one asked for goes, and any found destroyed.
        if (queued && queued.Get() != customer) {
            ++i;
            continue;
        }
        // Must precede the erase, which invalidates the queued reference. A destroyed head is
        // passed as null.
        if (i == 0) ClearSale(queued.Get());
        checkingCustomer.erase(checkingCustomer.begin() + static_cast<std::ptrdiff_t>(i));
        --customerCount;
        removed = true;
    }
    if (removed) AlignCustomer();
}

void QV_Gameplay::ClearSale(QV_Customer* head) {
    // The products on the counter go with the sale; those already scanned land in the bag.
    for (const engine::Ref<QV_Item>& item : counterItems_)
        if (QV_Item* i = item.Get(); i && !i->IsScanned()) engine::Destroy(&i->GetGameObject());
    counterItems_.clear();
    itemsCount = 0;
    totalAmount = givingAmount = changeAmount = receivedAmount = 0;
    if (head)
        if (engine::Transform* hand = head->currencyPos.Get()) hand->GetGameObject().SetActive(false);
    for (const engine::Ref<engine::GameObject>* panel :
         {&uiElements.cardPaymentPanel, &uiElements.cashPaymentPanel})
        if (engine::GameObject* p = panel->Get()) p->SetActive(false);
    if (engine::Text* total = uiElements.totalAmount.Get()) total->text = "$0.00";
    ClearCurrency();
    if (gameState == GameStates::CheckOut) hud::ShowButton(uiElements.checkoutBtn, true);
}

void QV_Gameplay::DropGoneCustomers() {
    for (const engine::Ref<QV_Customer>& queued : checkingCustomer)
        if (!queued) {
            // One call removes every destroyed customer, and the erase invalidates this loop's
            // iterators, hence the return.
            RemoveFromQueue(nullptr);
            return;
        }
}
