// The computer screen: building it with every row and opening each tab once (the rows' first
// frames, their labels and a layout pass), and a store frame while the products tab scrolls.

#include "store_bench_support.h"

#include "content/store_scene_parts.h"
#include "localization/language_config.h"
#include "localization/language_manager.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/ui/ui.h"
#include "shop/shop.h"
#include "state/catalogue.h"
#include "store/controller/gameplay.h"
#include "store/player/third_person_camera.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60.0;

bool LoadCatalogue(benchmark::State& state) {
    std::vector<std::string> errors;
    if (Catalogue::Load(errors) && LanguageConfigList::Load(errors)) return true;
    state.SkipWithError(errors.empty() ? "assets" : errors.front().c_str());
    return false;
}

// The computer alone, over a scene holding only the language manager and a controller that
// does not run (so the frames cost what the computer costs): built, its first frame, then
// each tab shown for a frame.
void BM_ComputerBuildAndEveryTab(benchmark::State& state) {
    benchsupport::ScratchDataFolder folder;
    if (!LoadCatalogue(state)) return;
    engine::ScopedContext context;
    benchsupport::ResetRun();
    GameManager::Instance().Initialized = true;
    auto* language = engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    std::vector<std::string> errors;
    language->languageConfigList = LanguageConfigList::Load(errors);
    engine::GameObject* store = engine::GameObject::Create("Gameplay");
    store->SetActive(false);
    auto* gameplay = store->AddComponent<QV_Gameplay>();
    engine::FrameLoop::RunFrame(kStep);
    int rows = 0;
    for (auto _ : state) {
        {
            engine::BuildScope scope;
            content::BuildComputer(*gameplay);
        }
        engine::FrameLoop::RunFrame(kStep);
        QV_Shop* shop = QV_Shop::Instance();
        for (int tab = 1; tab <= 5; ++tab) {
            shop->ShowPanel(tab);
            engine::FrameLoop::RunFrame(kStep);
        }
        state.PauseTiming();
        rows = static_cast<int>(engine::FindObjectsOfType<QV_OrderSlot>(true).size());
        engine::Destroy(engine::GameObject::Find("ComputerCanvas"));
        engine::FrameLoop::RunFrame(kStep);
        state.ResumeTiming();
    }
    state.counters["order rows"] = rows;
}
BENCHMARK(BM_ComputerBuildAndEveryTab)->Unit(benchmark::kMillisecond);

// A store frame with the computer open on the products tab, the list moving every frame.
void BM_StoreFrameProductsScrolling(benchmark::State& state) {
    benchsupport::ScratchDataFolder folder;
    engine::ScopedContext context;
    benchsupport::ResetRun();
    SaveData::Instance().storeData.licensePurchased = {true, true};
    QV_Gameplay* gameplay = benchsupport::StartStore();
    QV_Shop* shop = QV_Shop::Instance();
    if (!gameplay || !shop) {
        state.SkipWithError("no store");
        return;
    }
    shop->ShowPanel(1);
    for (int i = 0; i < 3; ++i) engine::FrameLoop::RunFrame(kStep);
    engine::GameObject* items = shop->uiElements.itemsPanel.Get();
    engine::ScrollRect* list = items->GetComponentInChildren<engine::ScrollRect>();
    int frame = 0;
    for (auto _ : state) {
        // Down the list and back up in four seconds.
        const float t = static_cast<float>(frame++ % 240) / 120.0f;
        list->SetVerticalNormalizedPosition(std::abs(1.0f - t));
        engine::FrameLoop::RunFrame(kStep);
    }
}
BENCHMARK(BM_StoreFrameProductsScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
