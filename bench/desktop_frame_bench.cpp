// The desktop front end on this machine's OpenGL (Mesa's software driver where there is no
// GPU): one frame of the store scene drawn at 1280x720, and the start-up time from nothing to
// the first frame shown in the window.

#include "busy_store_support.h"
#include "desktop_bench_support.h"
#include "store_bench_support.h"

#include "content/assets.h"
#include "content/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/desktop/desktop_app.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/scroll_rect.h"
#include "shop/shop.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/player/third_person_camera.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void BM_DesktopStoreFrame1280x720(benchmark::State& state) {
    const engine::DesktopOptions options = benchsupport::DesktopBenchOptions();
    if (!benchsupport::LoadBenchAssets(state)) return;
    engine::ScopedContext context;
    benchsupport::PrepareRun();
    engine::DesktopApp app(options);
    if (!benchsupport::OpenScene(state, app, content::kGameplayScene, 10)) return;
    // Look across the shop floor towards the counter, as a player does most of the time.
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) {
        gameplay->myPlayer->SetPosition({2, 0, 3});
        gameplay->_ThirdPersonCamera->LookAlong({1, -0.3f, 0});
    }
    // Stand-ins for a stocked store: rows of small boxes on the shop floor.
    const int extra = static_cast<int>(state.range(0));
    for (int i = 0; i < extra; ++i) {
        auto* box = engine::GameObject::Create("Stock");
        box->GetTransform().SetPosition(
            {-5.0f + float(i % 40) * 0.25f, 0.1f + float(i / 400) * 0.25f, 2.0f + float(i / 40 % 10) * 1.2f});
        box->GetTransform().SetLocalScale(glm::vec3(0.2f));
        box->AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Cube)
            ->Material()
            ->SetColor({0.2f + float(i % 7) * 0.1f, 0.5f, 0.9f - float(i % 5) * 0.15f, 1});
    }
    app.Step(1.0 / 60.0);
    glFinish();
    for (auto _ : state) {
        app.Step(1.0 / 60.0);
        // The software driver works behind the calls: count the frame only once it is done.
        glFinish();
    }
    const engine::WorldDrawStats& stats = app.Renderer().Stats();
    state.counters["renderers"] = stats.renderers;
    state.counters["culled"] = stats.culled;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["shadows"] = stats.shadows ? 1 : 0;
}
BENCHMARK(BM_DesktopStoreFrame1280x720)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The store frame with the computer open on its products tab, the list moving every frame.
void BM_DesktopComputerFrame1280x720(benchmark::State& state) {
    const engine::DesktopOptions options = benchsupport::DesktopBenchOptions();
    if (!benchsupport::LoadBenchAssets(state)) return;
    engine::ScopedContext context;
    benchsupport::PrepareRun();
    SaveData::Instance().storeData.licensePurchased = {true, true};
    engine::DesktopApp app(options);
    if (!benchsupport::OpenScene(state, app, content::kGameplayScene, 10)) return;
    QV_Shop* shop = QV_Shop::Instance();
    if (!shop) {
        state.SkipWithError("no computer");
        return;
    }
    shop->ShowPanel(1);
    for (int i = 0; i < 3; ++i) app.Step(1.0 / 60.0);
    engine::ScrollRect* list = shop->uiElements.itemsPanel->GetComponentInChildren<engine::ScrollRect>();
    glFinish();
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++ % 240) / 120.0f;
        list->SetVerticalNormalizedPosition(std::abs(1.0f - t));
        app.Step(1.0 / 60.0);
        glFinish();
    }
}
BENCHMARK(BM_DesktopComputerFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// The busy store drawn at 1280x720: the day running, eight customers about, every floor
// section bought and furnished, 60 cartons stacked and the cashier serving (busy_store_support.h);
// at the settings' graphics level given (1 to 3; a new game has 2).
void BM_DesktopBusyStoreFrame1280x720(benchmark::State& state) {
    const engine::DesktopOptions options = benchsupport::DesktopBenchOptions();
    if (!benchsupport::LoadBenchAssets(state)) return;
    benchsupport::ScratchDataFolder folder;
    engine::ScopedContext context;
    benchsupport::PrepareRun();
    content::RegisterContent();
    benchsupport::PrepareBusySave();
    SaveData::Instance().gameValues.graphicsIndex = static_cast<int>(state.range(0));
    engine::SceneManager::LoadSceneNow(content::kGameplayScene);
    benchsupport::BusyStore store;
    if (!store.Begin()) {
        state.SkipWithError("no store");
        return;
    }
    for (int i = 0; i < 2; ++i) engine::FrameLoop::RunFrame(1.0 / 60.0);
    store.Open();
    if (!store.Ready()) {
        state.SkipWithError("the furnished store, its day or its cashier did not start");
        return;
    }
    // The crowd settles before the window opens, as drawing a minute of frames would take long;
    // the window then shows the store as it stands, a few frames before the measured ones.
    store.WarmUp([] { engine::FrameLoop::RunFrame(1.0 / 60.0); });
    engine::DesktopApp app(options);
    if (!app.Open()) {
        state.SkipWithError("no window with OpenGL 3.3");
        return;
    }
    // Drawn for half a second first: what stands still has settled into the kept shadows.
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60.0);
    glFinish();
    for (auto _ : state) {
        app.Step(1.0 / 60.0);
        glFinish();
        store.Sample();
        if (store.NeedsCustomer()) {
            state.PauseTiming();
            store.SendCustomers();
            state.ResumeTiming();
        }
    }
    if (store.DayEnded()) state.SkipWithError("the day ended during the measurement");
    store.Report(state);
    const engine::WorldDrawStats& stats = app.Renderer().Stats();
    state.counters["renderers"] = stats.renderers;
    state.counters["culled"] = stats.culled;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["shadows"] = stats.shadows ? 1 : 0;
    state.counters["keptShadows"] = stats.keptShadows ? 1 : 0;
}
BENCHMARK(BM_DesktopBusyStoreFrame1280x720)
    ->ArgName("graphics")
    ->Arg(2)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From an empty process state (assets read, window opened, fonts baked, the start-up scene
// built) to its first frame shown.
void BM_DesktopStartToFirstFrame(benchmark::State& state) {
    const engine::DesktopOptions base = benchsupport::DesktopBenchOptions();
    for (auto _ : state) {
        Catalogue::ResetForTests();
        engine::DesktopOptions options = base;
        options.startTime = std::chrono::steady_clock::now();
        if (!benchsupport::LoadBenchAssets(state)) return;
        engine::ScopedContext context;
        benchsupport::PrepareRun(false);
        engine::DesktopApp app(options);
        if (!benchsupport::OpenScene(state, app, content::kStartupScene, 1)) return;
        glFinish();
        state.SetIterationTime(app.FirstFrameMilliseconds() / 1000.0);
    }
}
BENCHMARK(BM_DesktopStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
