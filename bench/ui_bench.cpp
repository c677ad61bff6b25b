// The interface of a busy screen: a canvas of about 300 elements (ten laid-out panels of rows,
// each row an image, a button and a label). Layout pass, hit test, draw list and a tap.

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace
