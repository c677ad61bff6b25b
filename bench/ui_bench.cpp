// The interface of a busy screen: a canvas of about 300 elements (ten laid-out panels of rows,
// each row an image, a button and a label). Layout pass, hit test, draw list and a tap. And the
// interface frame with the computer open on each tab, every tab's rows built and the cart full.

#include "store_bench_support.h"

#include "content/store_scene_parts.h"
#include "localization/language_config.h"
#include "localization/language_manager.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "shop/shop.h"
#include "shop/shop_rows.h"
#include "state/catalogue.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

int clicks = 0;

void BuildScreen() {
    Canvas* canvas = Canvas::Create("Canvas");
    for (int p = 0; p < 10; ++p) {
        RectTransform* panel = RectTransform::Create("Panel" + std::to_string(p), canvas->GetRectTransform());
        panel->SetAnchors({0, 1}, {0, 1});
        panel->SetPivot({0, 1});
        panel->SetSizeDelta({180, 0});
        panel->SetAnchoredPosition({10.0f + 190.0f * static_cast<float>(p), -10});
        panel->GetGameObject().AddComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.8f};
        auto* group = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
        group->padding = RectOffset{5, 5, 5, 5};
        group->spacing = 4;
        group->childControlWidth = true;
        group->childForceExpandHeight = false;
        panel->GetGameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int r = 0; r < 14; ++r) {
            RectTransform* row = RectTransform::Create("Row", *panel);
            row->SetSizeDelta({170, 60});
            row->GetGameObject().AddComponent<Image>();
            row->GetGameObject().AddComponent<Button>()->onClick.AddListener([] { ++clicks; });
            RectTransform* labelRect = RectTransform::Create("Label", *row);
            labelRect->SetAnchors({0, 0}, {1, 1});
            labelRect->SetSizeDelta({-10, -10});
            auto* label = labelRect->GetGameObject().AddComponent<Text>();
            label->text = "<b>Item</b> <color=#32FF00>$ 1.99</color>";
            label->raycastTarget = false;
        }
    }
}

void BM_UiLayoutPass(benchmark::State& state) {
    ScopedContext context;
    BuildScreen();
    for (auto _ : state) UiSystem::ForceUpdateLayout();
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_UiRaycastAll(benchmark::State& state) {
    ScopedContext context;
    BuildScreen();
    UiSystem::EnsureLayout();
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::RaycastAll({1000, 900}));
}
BENCHMARK(BM_UiRaycastAll)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList(benchmark::State& state) {
    ScopedContext context;
    BuildScreen();
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::BuildDrawList());
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

void BM_UiTapAfterTextChange(benchmark::State& state) {
    ScopedContext context;
    BuildScreen();
    auto* label = GameObject::Find("Label")->GetComponent<Text>();
    int n = 0;
    for (auto _ : state) {
        label->text = std::to_string(++n);  // a HUD counter: the next query lays out again
        Input::QueuePointerDown({1000, 900});
        Input::QueuePointerUp({1000, 900});
        Input::BeginFrame();
        benchmark::DoNotOptimize(UiSystem::ProcessPointers());
    }
}
BENCHMARK(BM_UiTapAfterTextChange)->Unit(benchmark::kMicrosecond);

void BM_UiFrame(benchmark::State& state) {
    // A whole headless frame: the layout pass and every button's LateUpdate.
    ScopedContext context;
    BuildScreen();
    FrameLoop::RunFrame(1.0 / 60.0);
    for (auto _ : state) FrameLoop::RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// The computer over a scene holding only the language manager and a store controller that does
// not run, so that the frame costs what the interface costs. Every licence is owned; each tab is
// shown once (rows fill their texts on their first frame) and every product and piece of
// furniture goes into the cart, one line each; then frames on the tab of the argument (1
// products, 2 furniture, 3 licences, 4 floor sections, 5 services).
void BM_UiFrameComputerOpen(benchmark::State& state) {
    benchsupport::ScratchDataFolder folder;
    std::vector<std::string> errors;
    if (!Catalogue::Load(errors) || !LanguageConfigList::Load(errors)) {
        state.SkipWithError(errors.empty() ? "assets" : errors.front().c_str());
        return;
    }
    ScopedContext context;
    benchsupport::ResetRun();
    GameManager::Instance().Initialized = true;
    SaveData::Instance().storeData.licensePurchased.assign(Catalogue::Instance().Licenses().size(), true);
    auto* language = GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    language->languageConfigList = LanguageConfigList::Load(errors);
    GameObject* store = GameObject::Create("Gameplay");
    store->SetActive(false);
    auto* gameplay = store->AddComponent<QV_Gameplay>();
    FrameLoop::RunFrame(1.0 / 60.0);
    {
        BuildScope scope;
        content::BuildComputer(*gameplay);
    }
    FrameLoop::RunFrame(1.0 / 60.0);
    QV_Shop* shop = QV_Shop::Instance();
    if (!shop) {
        state.SkipWithError("no computer");
        return;
    }
    for (int tab = 1; tab <= 5; ++tab) {
        shop->ShowPanel(tab);
        FrameLoop::RunFrame(1.0 / 60.0);
    }
    const std::vector<QV_OrderSlot*> rows = FindObjectsOfType<QV_OrderSlot>(true);
    for (QV_OrderSlot* row : rows) row->AddToCart();
    shop->ShowPanel(static_cast<int>(state.range(0)));
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(1.0 / 60.0);
    for (auto _ : state) FrameLoop::RunFrame(1.0 / 60.0);
    state.counters["order rows"] = static_cast<double>(rows.size());
    state.counters["cart lines"] = static_cast<double>(shop->CartData().size());
}
BENCHMARK(BM_UiFrameComputerOpen)->DenseRange(1, 5)->ArgName("tab")->Unit(benchmark::kMicrosecond);

}  // namespace
