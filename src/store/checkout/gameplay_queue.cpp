// The checkout queue: customers who took products wait at the spots in front of the counter,
// head first; the head lays its products on the counter slots when it arrives.

#include "platform/core/engine.h"
#include "state/save_data.h"
#include "store/aim/item.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"
#include "store/customers/customer.h"

namespace {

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

void QV_Gameplay::SendToQueueSpot(QV_Customer& customer, int position) {
    customer.canCheckout = position == 0;
    engine::Transform* spot = position < static_cast<int>(checkoutPoints.size())
                                  ? checkoutPoints[static_cast<std::size_t>(position)].Get()
                                  : nullptr;
    std::function<void()> arrival;
    if (customer.canCheckout) {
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
    const bool cashier = SaveData::Instance().gameValues.cashierHired;
    std::vector<engine::Ref<QV_Item>>& items = _Customer.ItemsList();
    for (std::size_t i = 0; i < items.size(); ++i) {
        QV_Item* item = items[i].Get();
        if (!item) continue;
        engine::Transform& transform = item->GetTransform();
        transform.SetParent(nullptr, true);
        item->GetGameObject().SetActive(true);
        const engine::Ref<engine::Transform> slot =
            i < itemPoints.size() ? itemPoints[i] : engine::Ref<engine::Transform>();
        MoveCustomerItemToPoint(&transform, kToCounterSpeed, kToCounterHeight, transform.Position(),
                                glm::vec3(0), slot);
        if (gameState == GameStates::CheckOut && !cashier) item->ManageClickable(Clickable::Yes);
        ++itemsCount;
    }
    if (CurrentObjective() == ObjectiveType::ServeCustomers && gameState == GameStates::CheckOut) {
        castRay = false;
        ManageInstruction(GetTranslation("Key_Tap_To_Scan"), true, hud::kWhite);
    }
}
