#pragma once
// The store with customers queued at the counter holding given products, for the checkout and
// payment tests.

#include "../customers/customer_fixture.h"

#include "state/item_data.h"
#include "store/aim/item.h"
#include "store/checkout/cash_counter.h"

#include <glm/geometric.hpp>

#include <vector>

namespace testsupport {

class CheckoutTest : public CustomerTest {
protected:
    /// The store at the ServeCustomers objective, closed (nobody else comes), with prices set.
    void BeginCheckout(int objectiveIndex = 9) {
        Begin(objectiveIndex, {Stock(2, kShelfProduct)}, {});
        gameplay->storeOpen = false;
    }

    /// A customer at the objective spot holding the products of those kinds (in its bag), sent
    /// to the queue; it counts as inside.
    QV_Customer* QueueCustomer(const std::vector<int>& itemIDs) {
        engine::Transform* spot = gameplay->objectiveSpawnPoint.Get();
        engine::GameObject* root = engine::Instantiate(gameplay->customerPrefabs[0], spot->Position());
        auto* customer = root->GetComponent<QV_Customer>();
        for (const int id : itemIDs) {
            const QV_ItemData* data = gameplay->GetItem(id);
            engine::GameObject* product = engine::Instantiate(data->itemPrefab, customer->handPos->Position());
            product->GetTransform().SetParent(customer->handPos.Get(), true);
            product->SetActive(false);
            customer->ItemsList().emplace_back(product->GetComponent<QV_Item>());
        }
        ++gameplay->customerCount;
        customer->JoinQueue();
        return customer;
    }

    /// Runs until the head has laid out `count` products on the counter slots.
    bool UntilLaidOut(int count) {
        if (!StepUntil([&] { return gameplay->itemsCount == count; }, 30)) return false;
        StepSeconds(1);  // the products' flights land
        return true;
    }

    /// Enters the checkout through the counter's own action, as its tap does.
    void EnterCheckout() {
        auto* counter = engine::FindObjectOfType<QV_CashCounter>();
        gameplay->cashCounter = counter;
        counter->StartCheckout();
        StepSeconds(0.6);
    }

    /// Scans every product of the head, one a frame.
    void ScanAll() {
        QV_Customer* head = gameplay->checkingCustomer.front().Get();
        std::vector<engine::Ref<QV_Item>> items = head->ItemsList();
        for (const auto& item : items) {
            if (item) gameplay->ItemClicked(*item);
            StepFrames(1);
        }
    }

    static void SetPrice(int itemID, float sellingPrice) {
        QV_Gameplay::Instance()->GetItem(itemID)->sellingPrice = sellingPrice;
    }
};

}  // namespace testsupport
