// One scan at the checkout with a large saved store: 30 furniture records of 6 blocks, 60
// cartons, 30 prices and 20 pending deliveries (about 58 KB of JSON).
//   BM_ScanLargeStore   one QV_Gameplay::ItemClicked, with the save it writes (goal: median
//                       0.5 ms in a release build)
//   BM_SaveLargeStore   the save alone (SaveLoad::SaveProgress), and the text's size
// Run the release build: build/release/bench/scan_bench.

#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/save_load.h"
#include "store/aim/item.h"

#include "store_bench_support.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60.0;

// The large store's record, set in memory over a running store scene (the world is not rebuilt
// from it: only the save's size matters here).
void FillLargeSave(SaveData& save) {
    std::mt19937 random(20270102);
    std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
    const std::vector<QV_ItemData*>& products = Catalogue::Instance().Products();
    const auto product = [&](int i) { return products[static_cast<std::size_t>(i) % products.size()]; };
    save.itemData.clear();
    for (int i = 0; i < 30; ++i)
        save.itemData.push_back(
            ItemData{product(i)->itemID, product(i)->unitPrice * 1.35f, product(i)->unitPrice * 1.6f});
    save.containerData.clear();
    for (int i = 0; i < 30; ++i) {
        ItemContainerData record;
        record.containerID = i + 1;
        record.containerType = 1 + i % 5;
        record._Position = {-5.2f + 2.6f * static_cast<float>(i % 5) + jitter(random), 0,
                            5.0f + 2.2f * static_cast<float>(i / 5) + jitter(random)};
        record._Rotation = {0, i % 2 ? 180.0f : 0.0f, 0};
        for (int b = 0; b < 6; ++b)
            record.slotsList.push_back(ContainerSlot{1 + (i + b) % 12, product(i + b)->itemID});
        save.containerData.push_back(record);
    }
    save.deliverBoxData.clear();
    for (int i = 0; i < 60; ++i) {
        DeliverBoxData record;
        record.boxID = i + 1;
        record.itemID = product(i)->itemID;
        record.itemsCount = 1 + i % 12;
        record.isOpen = i % 3 != 1;
        record._Position = {-5.4f + 1.2f * static_cast<float>(i % 10) + jitter(random),
                            0.25f + jitter(random), 1.0f + static_cast<float>(i / 10) + jitter(random)};
        record._Rotation = {jitter(random), 180 * jitter(random) * 20, jitter(random)};
        save.deliverBoxData.push_back(record);
    }
    save.deliveryData.clear();
    for (int i = 0; i < 20; ++i) save.deliveryData.push_back(DeliveryData{product(i)->itemID, 1 + i % 4});
}

void SaveTextSize(benchmark::State& state) {
    state.counters["save_bytes"] =
        static_cast<double>(engine::StoredSettings::Shared().GetString(SaveLoad::saveDataKey).size());
}

}  // namespace

static void BM_ScanLargeStore(benchmark::State& state) {
    engine::ScopedContext context;
    benchsupport::ScratchDataFolder folder;
    QV_Gameplay* gameplay = benchsupport::StartStore();
    if (!gameplay || gameplay->itemPoints.empty()) {
        state.SkipWithError("the store did not come up");
        return;
    }
    FillLargeSave(SaveData::Instance());
    SaveLoad::SaveProgress();
    // Sold above its unit price, so the scan adds experience as well.
    QV_ItemData* data = Catalogue::Instance().Products().front();
    data->sellingPrice = data->unitPrice * 1.5f;
    gameplay->gameState = GameStates::CheckOut;
    int scans = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A product on the first counter slot, as a customer lays it.
        engine::GameObject* product =
            engine::Instantiate(data->itemPrefab, gameplay->itemPoints[0]->Position());
        QV_Item* item = product ? product->GetComponent<QV_Item>() : nullptr;
        if (!item) {
            state.SkipWithError("no product template");
            break;
        }
        item->ManageClickable(Clickable::Yes);
        gameplay->itemsCount = 2;
        state.ResumeTiming();

        gameplay->ItemClicked(*item);

        state.PauseTiming();
        ++scans;
        // The game runs frames between scans: the product flies into the bag and goes.
        for (int i = 0; i < 40; ++i) engine::FrameLoop::RunFrame(kStep);
        gameplay->totalAmount = 0;
        state.ResumeTiming();
    }
    state.counters["scans"] = scans;
    SaveTextSize(state);
    SaveData::ResetForTests();
    GameManager::ResetForTests();
}
BENCHMARK(BM_ScanLargeStore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_SaveLargeStore(benchmark::State& state) {
    engine::ScopedContext context;
    benchsupport::ScratchDataFolder folder;
    benchsupport::ResetRun();
    FillLargeSave(SaveData::Instance());
    float progress = 0;
    for (auto _ : state) {
        // Each scan changes the experience, so the text differs every time.
        SaveData::Instance().gameValues.storeProgress = (progress += 0.37f);
        SaveLoad::SaveProgress();
    }
    SaveTextSize(state);
    SaveData::ResetForTests();
}
BENCHMARK(BM_SaveLargeStore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
