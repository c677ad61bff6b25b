// One headless frame of the store scene: the aim rays, the controller, the HUD layout.

#include "store_bench_support.h"

#include "content/scenes.h"
#include "effects/ui_animations_manager.h"
#include "platform/app/random.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/input/pointer_dispatch.h"
#include "shop/shop.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/player/third_person_camera.h"

#include <benchmark/benchmark.h>

static void BM_StoreFrame(benchmark::State& state) {
    engine::ScopedContext context;
    // Aim at the counter so the rays hit a target every frame.
    QV_Gameplay* gameplay = benchsupport::StartStore();
    gameplay->myPlayer->SetPosition({2, 0, 3});
    gameplay->_ThirdPersonCamera->LookAlong({1, -0.3f, 0});
    for (auto _ : state) engine::FrameLoop::RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the computer open on its products tab, the rows' entrance running: it
// re-runs every half second, so every measured frame pops rows in.
static void BM_StoreFrameWithComputerEntrance(benchmark::State& state) {
    engine::ScopedContext context;
    QV_Gameplay* gameplay = benchsupport::StartStore();
    gameplay->myPlayer->SetPosition({2, 0, 3});
    gameplay->_ThirdPersonCamera->LookAlong({1, -0.3f, 0});
    QV_Shop* shop = QV_Shop::Instance();
    shop->ShowPanel(1);
    if (engine::GameObject* rows = shop->uiElements.itemsPanel.Get())
        if (auto* entrance = rows->GetComponent<UIAnimationsManager>()) {
            entrance->inLoop = true;
            entrance->loopDelay = 0.5f;
        }
    for (auto _ : state) engine::FrameLoop::RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_StoreFrameWithComputerEntrance)->Unit(benchmark::kMicrosecond);
