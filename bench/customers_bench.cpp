// One headless frame of the store with the day running and eight customers: four shopping
// inside (walking to the stocked shelves and taking products there) and four walking past on
// the pavement.
//
// The crowd is kept steady outside the timed frames: a shopper that has finished its stops
// (joined the queue, or walks out with nothing) is taken away and its products go back on the
// shelves, a passer that has reached the far entrance is taken away, and each is replaced by a
// new one. The controller's own repeating spawn is stopped. Besides Google Benchmark's mean,
// the counters give the frame time's median, 95th percentile and maximum, and what the
// customers were doing on average.
// Run the release build: build/release/bench/customers_bench.

#include "store_bench_support.h"

#include "platform/app/random.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "store/aim/item.h"
#include "store/controller/gameplay.h"
#include "store/customers/customer.h"
#include "store/daycycle/daily_stats.h"
#include "store/furniture/items_container.h"
#include "store/player/third_person_camera.h"
#include "store/stocking/shelf_block.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kShoppers = 4;
constexpr int kPassers = 4;
// More than any block lays out: the store restores each block full.
constexpr int kFull = 99;
constexpr int kShelfProduct = 1;  // Shelf_Large
constexpr int kRackProduct = 2;   // Vegetable_Rack
// Long enough that the day runs through the whole measurement (the store's own day is 5).
constexpr int kDayMinutes = 15;
constexpr unsigned kSeed = 2024;

ItemContainerData Piece(int id, ShelfType type, glm::vec3 position, float yaw, int blocks, int product) {
    ItemContainerData record;
    record.containerID = id;
    record.containerType = static_cast<int>(type);
    record._Position = position;
    record._Rotation = {0, yaw, 0};
    ContainerSlot slot;
    slot.itemsCount = kFull;
    slot.itemID = product;
    record.slotsList.assign(static_cast<std::size_t>(blocks), slot);
    return record;
}

// The store with two large shelves and two vegetable racks, every block full, at the objective
// where customers are served, and the crowd kept at four shoppers and four passers.
class CustomerStore {
public:
    CustomerStore() {
        benchsupport::ResetRun();
        engine::Random::InitState(kSeed);
        SaveData& save = SaveData::Instance();
        save.gameValues.objectiveIndex = 9;
        save.gameValues.tutorialCount = 10;
        save.containerData = {
            Piece(1, ShelfType::Shelf_Large, {-3.5f, 0, 9}, 90, 4, kShelfProduct),
            Piece(2, ShelfType::Vegetable_Rack, {1.5f, 0, 9}, 270, 2, kRackProduct),
            Piece(3, ShelfType::Shelf_Large, {-3.5f, 0, 14}, 90, 4, kShelfProduct),
            Piece(4, ShelfType::Vegetable_Rack, {1.5f, 0, 14}, 270, 2, kRackProduct),
        };
        gameplay_ = benchsupport::LoadStore();
        if (!gameplay_) return;
        // The day begins at the first frame, with the length set here.
        if (QV_DailyStats* day = QV_DailyStats::Instance()) day->daySessionTimeLimit = kDayMinutes;
        for (int i = 0; i < 2; ++i) engine::FrameLoop::RunFrame(kStep);
        gameplay_->CancelInvoke(&QV_Gameplay::SpawnCustomer);
        gameplay_->storeOpen = true;
        // The player at the counter, looking over the shop floor.
        gameplay_->myPlayer->SetPosition({3, 0, 6});
        gameplay_->_ThirdPersonCamera->LookAlong({-1, -0.3f, 0.5f});
        for (const engine::Ref<QV_ItemsContainer>& piece : gameplay_->itemsContainers)
            if (piece)
                for (const engine::Ref<QV_ShelfBlock>& block : piece->blocksList)
                    if (block) products_.emplace_back(block, block->ItemID());
    }

    bool Ready() const {
        if (!gameplay_ || !gameplay_->ContainerHasItems()) return false;
        const QV_DailyStats* day = QV_DailyStats::Instance();
        return day && day->SessionStarted();
    }

    // Lets the crowd in a little apart, one shopper and one passer every 2.5 s, so the customers
    // are at different points of their walks, then runs until the shoppers have been at shelves.
    void WarmUp() {
        for (int round = 1; round <= std::max(kShoppers, kPassers); ++round) {
            wantedShoppers_ = std::min(round, kShoppers);
            wantedPassers_ = std::min(round, kPassers);
            Refill();
            for (int f = 0; f < 150; ++f) Frame();
        }
        for (int f = 0; f < 20 * 60; ++f) Frame();
        refills_ = 0;
    }

    void Frame() {
        engine::FrameLoop::RunFrame(kStep);
        if (NeedsRefill()) Refill();
    }

    // A shopper is done once it has joined the queue or walks out; a passer once it has arrived.
    bool NeedsRefill() const {
        if (static_cast<int>(shoppers_.size()) < wantedShoppers_ ||
            static_cast<int>(passers_.size()) < wantedPassers_)
            return true;
        for (const engine::Ref<QV_Customer>& c : shoppers_)
            if (!c || c->InQueue() || c->isFinalPosition) return true;
        for (const engine::Ref<QV_Customer>& c : passers_)
            if (!c || !c->IsWalking()) return true;
        return false;
    }

    void Refill() {
        std::erase_if(shoppers_, [this](const engine::Ref<QV_Customer>& c) {
            if (c && !c->InQueue() && !c->isFinalPosition) return false;
            if (c) TakeAwayShopper(*c);
            return true;
        });
        std::erase_if(passers_, [](const engine::Ref<QV_Customer>& c) {
            if (c && c->IsWalking()) return false;
            if (c) engine::Destroy(&c->GetGameObject());
            return true;
        });
        while (static_cast<int>(shoppers_.size()) < wantedShoppers_ && SpawnShopper()) {
        }
        while (static_cast<int>(passers_.size()) < wantedPassers_ && SpawnPasser()) {
        }
        ++refills_;
    }

    // What the crowd is doing now: shoppers walking, shoppers standing at a shelf, all alive.
    void Sample() {
        for (const engine::Ref<QV_Customer>& c : shoppers_)
            if (QV_Customer* customer = c.Get()) {
                ++(customer->IsWalking() ? shoppersWalking_ : shoppersAtShelves_);
                ++alive_;
            }
        for (const engine::Ref<QV_Customer>& c : passers_) alive_ += c ? 1 : 0;
        ++samples_;
    }

    void Report(benchmark::State& state) const {
        const double n = samples_ > 0 ? static_cast<double>(samples_) : 1;
        state.counters["customers"] = static_cast<double>(alive_) / n;
        state.counters["shoppersWalking"] = static_cast<double>(shoppersWalking_) / n;
        state.counters["shoppersAtShelves"] = static_cast<double>(shoppersAtShelves_) / n;
        state.counters["refills"] = static_cast<double>(refills_);
    }

    bool DayEnded() const { return gameplay_ && gameplay_->daySessionEnded; }

private:
    bool SpawnShopper() {
        const int inside = gameplay_->customerCount;
        QV_Customer* customer = SpawnOne();
        if (!customer) return false;
        if (gameplay_->customerCount > inside) {
            shoppers_.emplace_back(customer);
            return true;
        }
        // Nothing to plan: it went out again.
        engine::Destroy(&customer->GetGameObject());
        return false;
    }

    // A customer who finds the store closed walks past.
    bool SpawnPasser() {
        gameplay_->storeOpen = false;
        QV_Customer* customer = SpawnOne();
        gameplay_->storeOpen = true;
        if (!customer) return false;
        passers_.emplace_back(customer);
        return true;
    }

    // The customer the controller made: the newest one.
    QV_Customer* SpawnOne() {
        const std::size_t before = engine::FindObjectsOfType<QV_Customer>().size();
        gameplay_->SpawnCustomer();
        const std::vector<QV_Customer*> after = engine::FindObjectsOfType<QV_Customer>();
        return after.size() > before ? after.back() : nullptr;
    }

    // The shopper leaves the store at once; its products go back on their shelves.
    void TakeAwayShopper(QV_Customer& shopper) {
        for (const engine::Ref<QV_Item>& ref : shopper.ItemsList())
            if (QV_Item* item = ref.Get()) PutBack(*item);
        shopper.ItemsList().clear();
        std::erase_if(gameplay_->checkingCustomer,
                      [&](const engine::Ref<QV_Customer>& c) { return !c || c.Get() == &shopper; });
        if (shopper.InQueue()) --gameplay_->customerCount;
        engine::Destroy(&shopper.GetGameObject());
    }

    void PutBack(QV_Item& item) {
        const int id = item.itemData ? item.itemData->itemID : 0;
        for (const auto& [ref, product] : products_) {
            QV_ShelfBlock* block = ref.Get();
            if (!block || product != id || !block->CanAddItem()) continue;
            block->AddItem(&item);
            engine::Transform& t = item.GetTransform();
            t.SetParent(block->itemPoints[block->ItemList().size() - 1].Get(), false);
            t.SetLocalRotation(glm::quat(1, 0, 0, 0));
            t.SetLocalPosition({0, 0, 0});
            t.SetLocalScale({1, 1, 1});
            item.GetGameObject().SetActive(true);
            block->OnStateChange();
            return;
        }
        engine::Destroy(&item.GetGameObject());
    }

    benchsupport::ScratchDataFolder folder_;
    engine::ScopedContext context_;
    QV_Gameplay* gameplay_ = nullptr;
    // Every block and the product it was stocked with.
    std::vector<std::pair<engine::Ref<QV_ShelfBlock>, int>> products_;
    std::vector<engine::Ref<QV_Customer>> shoppers_, passers_;
    int wantedShoppers_ = kShoppers, wantedPassers_ = kPassers;
    long long shoppersWalking_ = 0, shoppersAtShelves_ = 0, alive_ = 0, samples_ = 0, refills_ = 0;
};

}  // namespace

static void BM_StoreFrameWithEightCustomers(benchmark::State& state) {
    CustomerStore store;
    if (!store.Ready()) {
        state.SkipWithError("the stocked store or its day did not start");
        return;
    }
    store.WarmUp();
    benchsupport::FrameTimes frames(state);
    for (auto _ : state) {
        frames.Run(kStep);
        store.Sample();
        if (store.NeedsRefill()) {
            state.PauseTiming();
            store.Refill();
            state.ResumeTiming();
        }
    }
    if (store.DayEnded()) state.SkipWithError("the day ended during the measurement");
    store.Report(state);
    frames.Report(state);
}
BENCHMARK(BM_StoreFrameWithEightCustomers)->Unit(benchmark::kMicrosecond);
