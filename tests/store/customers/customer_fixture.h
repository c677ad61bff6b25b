#pragma once
// The store with customers: a prepared save (objective, stocked furniture), the store open, and
// small shopper templates whose grab states are short, so a whole visit runs in a few seconds.

#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/customers/customer.h"
#include "store/daycycle/daily_stats.h"
#include "store/furniture/items_container.h"
#include "store/stocking/shelf_block.h"
#include "support/store_driver.h"

#include <string>
#include <vector>

namespace testsupport {

/// A stocked slot of a saved piece: how many products of which kind.
inline ContainerSlot Stock(int count, int itemID) {
    ContainerSlot slot;
    slot.itemsCount = count;
    slot.itemID = itemID;
    return slot;
}

class CustomerTest : public StoreTest {
protected:
    static constexpr int kShelfProduct = 1;  // stands on the large shelf
    static constexpr int kRackProduct = 2;   // on the vegetable rack

    /// Starts the store at that objective with the large shelf's and the rack's blocks stocked
    /// as given (one slot per block), the store open and the shopper templates in use. The
    /// repeating spawn is stopped so each test spawns when it wants.
    void Begin(int objectiveIndex, std::vector<ContainerSlot> shelf, std::vector<ContainerSlot> rack,
               int templates = 1) {
        Begin(objectiveIndex,
              {Piece(1, ShelfType::Shelf_Large, {-3.5f, 0, 9}, 90, std::move(shelf)),
               Piece(2, ShelfType::Vegetable_Rack, {1.5f, 0, 9}, 270, std::move(rack))},
              templates);
    }
    /// The same with the saved pieces given.
    void Begin(int objectiveIndex, std::vector<ItemContainerData> pieces, int templates = 1) {
        SaveData& save = SaveData::Instance();
        save.gameValues.objectiveIndex = objectiveIndex;
        save.gameValues.tutorialCount = 10;
        save.containerData = std::move(pieces);
        GameManager::Instance().Initialized = true;
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
        gameplay->CancelInvoke(&QV_Gameplay::SpawnCustomer);
        gameplay->customerPrefabs.clear();
        for (int i = 0; i < templates; ++i) {
            const std::string name = "Shopper_" + std::to_string(i);
            engine::Templates::Register(name, [this, name] { return BuildShopper(name); });
            gameplay->customerPrefabs.push_back(name);
        }
        gameplay->storeOpen = true;
    }

    /// Spawns once and returns the customer made (null when none was).
    QV_Customer* Spawn() {
        const std::size_t before = created.size();
        gameplay->SpawnCustomer();
        if (created.size() == before) return nullptr;
        engine::GameObject* root = created.back().Get();
        return root ? root->GetComponent<QV_Customer>() : nullptr;
    }

    /// Runs frames until the customer is gone (at most `seconds`); returns whether it went.
    bool UntilGone(const engine::Ref<QV_Customer>& customer, double seconds = 60) {
        return StepUntil([&] { return !customer; }, seconds);
    }

    static QV_DailyStats& Day() { return *QV_DailyStats::Instance(); }
    static int ProductsOn(const QV_ShelfBlock& block) { return static_cast<int>(block.ItemList().size()); }

    QV_Gameplay* gameplay = nullptr;
    /// Every shopper made, in order (their root objects).
    std::vector<engine::Ref<engine::GameObject>> created;
    /// The templates made, by name, in order.
    std::vector<std::string> createdNames;

    static ItemContainerData Piece(int id, ShelfType type, glm::vec3 position, float yaw,
                                   std::vector<ContainerSlot> slots) {
        return FurnitureRecord(id, type, position, yaw, std::move(slots));
    }

private:
    // One reach of 0.3 s per product: GrabItem at 0.1 s, PutItemInBag at 0.25 s.
    static engine::AnimationClip Grab(const char* name, int count) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.length = 0.3f * static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            clip.events.push_back({0.3f * static_cast<float>(i) + 0.1f, "GrabItem"});
            clip.events.push_back({0.3f * static_cast<float>(i) + 0.25f, "PutItemInBag"});
        }
        return clip;
    }

    engine::GameObject* BuildShopper(const std::string& name) {
        engine::GameObject* root = engine::GameObject::Create(name);
        auto* animator = root->AddComponent<engine::Animator>();
        for (const char* looping : {"Idle", "Walk"}) {
            engine::AnimationClip clip;
            clip.name = looping;
            clip.loop = true;
            animator->AddState(clip);
        }
        animator->AddState(Grab("SingleGrab", 1));
        animator->AddState(Grab("DoubleGrab", 2));
        animator->AddState(Grab("TrippleGrab", 3));
        animator->AddState(Grab("QuadrupleGrab", 4));
        engine::AnimationClip pay;
        pay.name = "PayNow";
        animator->AddState(pay);
        auto* customer = root->AddComponent<QV_Customer>();
        customer->myAnimator = animator;
        customer->moveSpeed = 1.3f;
        customer->rotateSpeed = 8;
        engine::GameObject* hand = engine::GameObject::Create("Hand", &root->GetTransform());
        hand->GetTransform().SetLocalPosition({0.3f, 1.1f, 0.3f});
        customer->handPos = &hand->GetTransform();
        engine::GameObject* bag = engine::GameObject::Create("Bag", &root->GetTransform());
        bag->SetActive(false);
        customer->shoppoingBag = bag;
        engine::GameObject* money = engine::GameObject::Create("Money", &root->GetTransform());
        money->SetActive(false);
        customer->currencyPos = &money->GetTransform();
        created.emplace_back(root);
        createdNames.push_back(name);
        return root;
    }
};

}  // namespace testsupport
