// The store's world records with a full save: 30 stocked furniture pieces, 40 cartons and a
// price for each of the 26 products (about 40 KB of JSON), written through the real save path.
//   BM_SaveProgressFullStore            one SaveLoad::SaveProgress() of that record (goal 0.3 ms)
//   BM_SaveProgressFullStoreAfterAMove  the same after a carton moved, as in play: the text
//                                       changes, so the stored value is rewritten in full
//   BM_SaveTextFullStore                the JSON text alone (engine::ToJson)
//   BM_PlaceItemFullStore               one stocking tap, QV_Gameplay::PlaceItem: two saves
//                                       (goal 1.2 ms)
//   BM_RestoredCartonsSaveFrame         the frame in which the 40 restored cartons write their
//                                       delayed records: 40 saves (goal 8 ms), with the spread
//   BM_FullStoreFrame                   a frame of the same store without saves
// Each run uses a fresh data folder under the system's temporary folder, removed at the end.
// Run the release build: build/release/bench/world_records_bench.

#include "content/scenes.h"
#include "platform/app/log.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/storage/json_records.h"
#include "platform/storage/stored_settings.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/aim/item.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "store/stocking/shelf_block.h"

#include "store_bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kFurnitureCount = 30;
constexpr int kCartonCount = 40;
// The carton carried in the stocking benchmark: the first record, an open carton of this
// product (Shelf_Large, 24 a pack), aimed at the first block of the first large shelf.
constexpr int kCarriedProduct = 9;

// Full-precision floats like those physics leaves in positions and rotations.
float Jitter(std::mt19937& random, float around, float spread) {
    return around + std::uniform_real_distribution<float>(-spread, spread)(random);
}

std::vector<const QV_ItemData*> ProductsOfKind(ShelfType type) {
    std::vector<const QV_ItemData*> products;
    for (const QV_ItemData* product : Catalogue::Instance().Products())
        if (product->shelfType == type) products.push_back(product);
    return products;
}

// The furniture block counts, as the templates lay them out (store_furniture.cpp).
int BlockCount(ShelfType type) {
    switch (type) {
        case ShelfType::Shelf_Large:
        case ShelfType::Fridge:
            return 4;
        case ShelfType::Shelf_Small:
            return 3;
        default:
            return 2;
    }
}

// The full store's save record: every product priced, 30 pieces with every block stocked and
// 40 cartons lying on the floor in front of them.
void FillFullSave(SaveData& save) {
    std::mt19937 random(20270101);
    const GameManager& run = GameManager::Instance();
    save.GameCurrency = 1234.56f;
    save.StoreLevel = 12;
    save.gameValues.storeProgress = 0.7345f;
    save.gameValues.tutorialCount = 20;
    save.gameValues.currentDay = 31;
    save.gameValues.offlineTime = "2027-01-31 18:42:07";
    save.storeData.licensePurchased.assign(10, true);
    save.storeData.sectionPurchased.assign(4, true);

    save.itemData.clear();
    for (const QV_ItemData* product : Catalogue::Instance().Products())
        save.itemData.push_back(ItemData{product->itemID, product->unitPrice * 1.35f,
                                         product->unitPrice * run.profitMultiplier * run.profitPercentage});

    const ShelfType kinds[] = {ShelfType::Shelf_Large, ShelfType::Shelf_Small, ShelfType::Fridge,
                               ShelfType::Vegetable_Rack, ShelfType::DoubleFreezer};
    save.containerData.clear();
    for (int i = 0; i < kFurnitureCount; ++i) {
        const ShelfType type = kinds[i % 5];
        const std::vector<const QV_ItemData*> products = ProductsOfKind(type);
        ItemContainerData record;
        record.containerID = i + 1;
        record.containerType = static_cast<int>(type);
        record._Position = {-5.2f + 2.6f * static_cast<float>(i % 5), 0,
                            5.0f + 2.2f * static_cast<float>(i / 5)};
        record._Rotation = {0, i % 2 ? 180.0f : 0.0f, 0};
        for (int b = 0; b < BlockCount(type); ++b) {
            const QV_ItemData* product = products[static_cast<std::size_t>(b) % products.size()];
            record.slotsList.push_back(ContainerSlot{product->packCount, product->itemID});
        }
        save.containerData.push_back(record);
    }

    const std::vector<QV_ItemData*>& all = Catalogue::Instance().Products();
    save.deliverBoxData.clear();
    for (int i = 0; i < kCartonCount; ++i) {
        const QV_ItemData* product = i == 0 ? Catalogue::Instance().GetItem(kCarriedProduct)
                                            : all[static_cast<std::size_t>(i) % all.size()];
        DeliverBoxData record;
        record.boxID = i + 1;
        record.itemID = product->itemID;
        record.itemsCount = i == 0 ? product->packCount : 1 + i % product->packCount;
        record.isOpen = i % 3 != 1;
        record._Position = {Jitter(random, -5.4f + 1.2f * static_cast<float>(i % 10), 0.05f),
                            Jitter(random, 0.25f, 0.02f),
                            Jitter(random, 1.0f + static_cast<float>(i / 10), 0.05f)};
        record._Rotation = {Jitter(random, 0, 0.5f), Jitter(random, 0, 180.0f), Jitter(random, 0, 0.5f)};
        save.deliverBoxData.push_back(record);
    }
}

// The full save as the game would find it on disk at start-up.
void StoreFullSave() {
    SaveData::ResetForTests();
    FillFullSave(SaveData::Instance());
    SaveLoad::SaveProgress();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
}

// Loads the store scene, which reads the stored save and rebuilds the world from it.
QV_Gameplay* LoadStore() {
    if (!engine::SceneManager::LoadSceneNow(content::kGameplayScene)) return nullptr;
    return QV_Gameplay::Instance();
}

// The timed frames run through here, so a profiler can single them out
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TimedFrame*').
[[gnu::noinline]] void TimedFrame() {
    engine::FrameLoop::RunFrame(kStep);
}

std::vector<QV_DeliveryBox*> Cartons() {
    return engine::FindObjectsOfType<QV_DeliveryBox>();
}

// True when the stored save (what a restart would read) has the block's new stock and the
// carried carton's new count: the tap saved both.
bool BothRecordsStored(int pieceID, std::size_t blockCount, std::size_t cartonCount) {
    SaveData stored;
    if (!engine::FromJsonOverwrite(engine::StoredSettings::Shared().GetString(SaveLoad::saveDataKey), stored))
        return false;
    if (pieceID < 1 || pieceID > static_cast<int>(stored.containerData.size())) return false;
    const ItemContainerData& piece = stored.containerData[static_cast<std::size_t>(pieceID - 1)];
    return !piece.slotsList.empty() && piece.slotsList[0].itemsCount == static_cast<int>(blockCount) &&
           !stored.deliverBoxData.empty() &&
           stored.deliverBoxData[0].itemsCount == static_cast<int>(cartonCount);
}

void SaveTextSize(benchmark::State& state) {
    state.counters["save_bytes"] =
        static_cast<double>(engine::StoredSettings::Shared().GetString(SaveLoad::saveDataKey).size());
}

}  // namespace

// [SECTION] 1. One save of the full record

static void BM_SaveProgressFullStore(benchmark::State& state) {
    engine::ScopedContext context;
    benchsupport::ScratchDataFolder folder;
    benchsupport::ResetRun();
    FillFullSave(SaveData::Instance());
    SaveLoad::SaveProgress();
    for (auto _ : state) SaveLoad::SaveProgress();
    SaveTextSize(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(state.counters["save_bytes"].value));
    SaveData::ResetForTests();
}
BENCHMARK(BM_SaveProgressFullStore)->Unit(benchmark::kMillisecond);

// The same save after a change, as in play: one carton has moved a little since the last save, so
// the text differs (its length too, most times) and the stored value is rewritten in full.
static void BM_SaveProgressFullStoreAfterAMove(benchmark::State& state) {
    engine::ScopedContext context;
    benchsupport::ScratchDataFolder folder;
    benchsupport::ResetRun();
    FillFullSave(SaveData::Instance());
    SaveLoad::SaveProgress();
    std::mt19937 random(7);
    std::vector<DeliverBoxData>& cartons = SaveData::Instance().deliverBoxData;
    std::size_t moved = 0;
    for (auto _ : state) {
        DeliverBoxData& carton = cartons[moved++ % cartons.size()];
        carton._Position.x = Jitter(random, carton._Position.x, 0.01f);
        carton._Rotation.y = Jitter(random, carton._Rotation.y, 1.0f);
        SaveLoad::SaveProgress();
    }
    SaveTextSize(state);
    SaveData::ResetForTests();
}
BENCHMARK(BM_SaveProgressFullStoreAfterAMove)->Unit(benchmark::kMillisecond);

// The JSON text alone, without the stored settings: how much of a save is writing the text.
static void BM_SaveTextFullStore(benchmark::State& state) {
    engine::ScopedContext context;
    benchsupport::ResetRun();
    FillFullSave(SaveData::Instance());
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = engine::ToJson(SaveData::Instance());
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["save_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    SaveData::ResetForTests();
}
BENCHMARK(BM_SaveTextFullStore)->Unit(benchmark::kMillisecond);

// [SECTION] 2. One stocking tap in the full store

static void BM_PlaceItemFullStore(benchmark::State& state) {
    engine::ScopedContext context;
    benchsupport::ScratchDataFolder folder;
    engine::PointerDispatch::Install();
    content::RegisterContent();
    StoreFullSave();
    QV_Gameplay* gameplay = LoadStore();
    // Past the restored cartons' delayed saves, so only the taps save.
    for (int i = 0; i < 180; ++i) engine::FrameLoop::RunFrame(kStep);

    QV_DeliveryBox* box = nullptr;
    for (QV_DeliveryBox* carton : Cartons())
        if (carton->boxID == 1) box = carton;
    QV_ShelfBlock* block = nullptr;
    int pieceID = 0;
    for (const engine::Ref<QV_ItemsContainer>& piece :
         gameplay ? gameplay->itemsContainers : std::vector<engine::Ref<QV_ItemsContainer>>{})
        if (piece && piece->shelfType == ShelfType::Shelf_Large && !piece->blocksList.empty()) {
            block = piece->blocksList[0].Get();
            pieceID = piece->_ID;
            break;
        }
    const QV_ItemData* product = Catalogue::Instance().GetItem(kCarriedProduct);
    if (!gameplay || !box || !block || !product || !box->IsOpen() || box->ItemList().empty()) {
        state.SkipWithError("the full store did not come up with the open carton and the shelf");
        return;
    }

    // Empties the block (its products go, its record is saved) and refills the carton.
    const auto reset = [&] {
        for (const engine::Ref<QV_Item>& item : block->ItemList())
            if (item) engine::Destroy(&item->GetGameObject());
        engine::FrameLoop::RunFrame(kStep);
        block->OnStateChange();
        if (box->ItemList().empty()) {
            box->AddItems(product->itemPrefab);
            box->SetItemCount(static_cast<int>(box->ItemList().size()));
        }
    };
    reset();

    int taps = 0;
    for (auto _ : state) {
        if (box->ItemList().empty() || !block->CanAddItem()) reset();
        gameplay->deliveryBox = box;
        gameplay->shelfBlock = block;
        gameplay->gameState = GameStates::ItemPicked;
        const std::size_t before = block->ItemList().size();

        const auto start = std::chrono::steady_clock::now();
        gameplay->PlaceItem();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        if (block->ItemList().size() != before + 1) {
            state.SkipWithError("the tap placed nothing");
            break;
        }
        if (taps == 0 && !BothRecordsStored(pieceID, block->ItemList().size(), box->ItemList().size())) {
            state.SkipWithError("the tap did not store the block's and the carton's records");
            break;
        }
        ++taps;
        // The game runs frames between taps: the product flies on its way.
        engine::FrameLoop::RunFrame(kStep);
    }
    state.counters["taps"] = taps;
    SaveTextSize(state);
    SaveData::ResetForTests();
    GameManager::ResetForTests();
}
BENCHMARK(BM_PlaceItemFullStore)->UseManualTime()->Unit(benchmark::kMillisecond);

// [SECTION] 3. The frame of the restored cartons' delayed saves

static void BM_RestoredCartonsSaveFrame(benchmark::State& state) {
    engine::ScopedContext context;
    benchsupport::ScratchDataFolder folder;
    engine::PointerDispatch::Install();
    content::RegisterContent();

    const auto allInvoking = [] {
        const std::vector<QV_DeliveryBox*> cartons = Cartons();
        if (cartons.size() != static_cast<std::size_t>(kCartonCount)) return false;
        for (QV_DeliveryBox* carton : cartons)
            if (!carton->IsInvoking(&QV_DeliveryBox::SaveBoxState)) return false;
        return true;
    };
    const auto noneInvoking = [] {
        for (QV_DeliveryBox* carton : Cartons())
            if (carton->IsInvoking(&QV_DeliveryBox::SaveBoxState)) return false;
        return true;
    };

    // A first start finds the frame of the saves: the one after which no carton waits any more.
    StoreFullSave();
    LoadStore();
    int framesBefore = 0;
    engine::FrameLoop::RunFrame(kStep);
    while (!noneInvoking() && framesBefore < 600) {
        ++framesBefore;
        engine::FrameLoop::RunFrame(kStep);
    }
    if (framesBefore >= 600) {
        state.SkipWithError("the restored cartons never saved");
        return;
    }

    std::vector<double> frames;
    for (auto _ : state) {
        StoreFullSave();
        LoadStore();
        for (int i = 0; i < framesBefore; ++i) engine::FrameLoop::RunFrame(kStep);
        if (!allInvoking()) {
            state.SkipWithError("the 40 restored cartons are not all waiting to save");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        TimedFrame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        if (!noneInvoking()) {
            state.SkipWithError("the timed frame was not the frame of the saves");
            break;
        }
    }
    // The spread: most frames have only the 40 commits, some also the write-ahead log's checkpoint.
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["min_ms"] = frames.front();
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["max_ms"] = frames.back();
    }
    SaveTextSize(state);
    SaveData::ResetForTests();
    GameManager::ResetForTests();
}
BENCHMARK(BM_RestoredCartonsSaveFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The frame before it, for comparison: the same store without the saves.
static void BM_FullStoreFrame(benchmark::State& state) {
    engine::ScopedContext context;
    benchsupport::ScratchDataFolder folder;
    engine::PointerDispatch::Install();
    content::RegisterContent();
    StoreFullSave();
    LoadStore();
    for (int i = 0; i < 180; ++i) engine::FrameLoop::RunFrame(kStep);
    for (auto _ : state) engine::FrameLoop::RunFrame(kStep);
    SaveData::ResetForTests();
    GameManager::ResetForTests();
}
BENCHMARK(BM_FullStoreFrame)->Unit(benchmark::kMillisecond);
