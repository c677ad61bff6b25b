// The store controller's side of customers: the repeating spawn at the entrances and the plan
// of one or two shelf stops each customer who comes in gets.

#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/core/engine.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/customers/customer.h"
#include "store/daycycle/daily_stats.h"
#include "store/furniture/items_container.h"
#include "store/stocking/shelf_block.h"

namespace {

/// Customers come only from this objective on.
constexpr int kCustomersIndex = 5;
/// At most this many customers are inside; the next one walks past.
constexpr int kMostInside = 4;

}  // namespace

void QV_Gameplay::SpawnCustomer() {
    if (daySessionEnded || SaveData::Instance().gameValues.objectiveIndex < kCustomersIndex) return;
    if (customerPrefabs.empty()) {
        engine::Debug::LogWarning("No customer templates: nobody comes");
        return;
    }
    const int side = engine::Random::Range(1, 3);
    if (customerIndex < 0 || customerIndex >= static_cast<int>(customerPrefabs.size())) customerIndex = 0;
    const std::string& prefab = customerPrefabs[static_cast<std::size_t>(customerIndex)];
    if (++customerIndex >= static_cast<int>(customerPrefabs.size())) customerIndex = 0;

    engine::Transform* entrance = side == 1 ? rightSpawnPoint.Get() : leftSpawnPoint.Get();
    engine::Transform* spawn =
        CurrentObjective() == ObjectiveType::Checkout ? objectiveSpawnPoint.Get() : entrance;
    const glm::vec3 position = spawn ? spawn->Position() : glm::vec3(0);
    const glm::quat rotation = spawn ? spawn->Rotation() : glm::quat(1, 0, 0, 0);
    engine::GameObject* copy = engine::Instantiate(prefab, position, rotation);
    if (!copy) return;
    QV_Customer* customer = copy->GetComponent<QV_Customer>();
    if (!customer) return;

    if (!ContainerHasItems() || customerCount >= kMostInside || !storeOpen) {
        // Walks past to the other entrance and goes; it is not counted.
        customer->SetDestination(side == 1 ? leftSpawnPoint.Get() : rightSpawnPoint.Get(), "Walk", true, true,
                                 {});
        return;
    }
    ManageCustomer(*customer);
    ++customerCount;
    if (QV_DailyStats* stats = QV_DailyStats::Instance()) ++stats->totalCustomers;
}

void QV_Gameplay::ManageCustomer(QV_Customer& _Customer) {
    if (engine::GameObject* bag = _Customer.shoppoingBag.Get()) bag->SetActive(true);
    std::vector<CustomerData> stops;
    const int pieces = static_cast<int>(itemsContainers.size());
    const int startPiece = pieces > 0 ? engine::Random::Range(0, pieces) : 0;
    int stopsWanted = engine::Random::Range(1, 3);
    for (int p = 0; p < pieces && stopsWanted > 0; ++p) {
        QV_ItemsContainer* piece = itemsContainers[static_cast<std::size_t>((startPiece + p) % pieces)].Get();
        if (!piece || piece->IsShiting()) continue;
        const int blocks = static_cast<int>(piece->blocksList.size());
        int blocksWanted = engine::Random::Range(1, 3);
        // A piece without blocks or without a standing point can't be served: it is not planned.
        if (blocks == 0 || piece->customerPoints.empty()) continue;
        const int startBlock = engine::Random::Range(0, blocks);
        CustomerData stop;
        bool made = false;
        for (int b = 0; b < blocks && blocksWanted > 0; ++b) {
            const engine::Ref<QV_ShelfBlock>& block =
                piece->blocksList[static_cast<std::size_t>((startBlock + b) % blocks)];
            if (!block || !block->HasItems()) continue;
            if (!made) {
                engine::Transform* point = piece->CustomerPoint();
                if (!point) break;
                stop.shelfPoint = point;
                made = true;
                --stopsWanted;
            }
            stop.shelfBlocks.push_back(block);
            --blocksWanted;
        }
        if (made) stops.push_back(std::move(stop));
    }
    _Customer.SetCustomerData(std::move(stops));
    if (!_Customer.GetCustomerData().empty()) {
        _Customer.DataAssigned();
        return;
    }
    // No plan: out again, and the caller's count is taken back.
    _Customer.SetDestination(finalPoint.Get(), "Walk", true, true, {});
    --customerCount;
}
