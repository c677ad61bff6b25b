#pragma once
// The store with customers queued at the counter holding given products, for the checkout and
// payment tests.

#include "../customers/customer_fixture.h"

#include "content/store_scene_parts.h"
#include "platform/app/random.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "state/item_data.h"
#include "store/aim/item.h"
#include "store/checkout/cash_counter.h"

#include <glm/geometric.hpp>

#include <cstdint>
#include <vector>

namespace testsupport {

class CheckoutTest : public CustomerTest {
protected:
    /// The store at the ServeCustomers objective, closed (nobody else comes), with prices set.
    void BeginCheckout(int objectiveIndex = 9) {
        Begin(objectiveIndex, {Stock(2, kShelfProduct)}, {});
        gameplay->storeOpen = false;
    }

    /// Queued customers are then made from the store's own first customer template, whose
    /// money holder takes the tap on the offered money (the small shoppers have none).
    void UseStoreCustomers() { gameplay->customerPrefabs = {content::CustomerTemplateNames()[0]}; }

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

    /// Where the main camera shows the centre of an object's collider (its origin when it has
    /// none): where a finger taps it.
    static glm::vec2 OnScreen(const engine::GameObject& object) {
        const auto* box = object.GetComponent<engine::BoxCollider>();
        const glm::vec3 centre =
            box ? object.GetTransform().TransformPoint(box->center) : object.GetTransform().Position();
        const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(centre);
        EXPECT_GT(p.z, 0) << object.Name() << " is behind the view";
        return {p.x, p.y};
    }

    /// Restarts the shared random numbers from a seed whose first draws make the payment
    /// wanted: its type (1 card, 2 cash) and, for cash, the multiple of the total handed over.
    /// Called just before the tap on the last product, whose scan draws them first.
    static void SeedPayment(int type, int multiple) {
        for (std::uint32_t seed = 1; seed < 100000; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(1, 3) != type) continue;
            if (type == 2 && engine::Random::Range(1, 10) != multiple) continue;
            engine::Random::InitState(seed);
            return;
        }
        ADD_FAILURE() << "no seed draws that payment";
    }

    static void SetPrice(int itemID, float sellingPrice) {
        QV_Gameplay::Instance()->GetItem(itemID)->sellingPrice = sellingPrice;
    }
};

}  // namespace testsupport
