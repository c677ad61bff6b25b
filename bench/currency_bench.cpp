// The coins display at work in the store: a frame with coin icons in flight to the money text
// and a count-up running, headless and drawn at 1280x720 on this machine's OpenGL (Mesa's
// software driver where there is no GPU). The argument is the number of coins: 0 is the same
// store frame with the display idle, to show what the display itself adds; 10 is the store's own.

#include "desktop_bench_support.h"
#include "store_bench_support.h"

#include "content/assets.h"
#include "content/scenes.h"
#include "content/store_scene_parts.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/desktop/desktop_app.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "shop/currency_manager.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Frames of one round of flights: a flight takes 0.8 s, 48 frames; each coin is shown again a
// little before its flight ends, so every coin stays in flight.
constexpr int kRoundFrames = 45;

// The store's coins display grown to `icons` coins. Additions arrive spread over each round, a
// few coins a frame, as they do in play (one coin per addition), so the coins are strung out
// along the way to the money text; a fresh count-up on the money text starts every round.
class CoinsInFlight {
public:
    bool SetUp(int icons) {
        manager_ = CurrencyManager::Instance();
        QV_Gameplay* gameplay = QV_Gameplay::Instance();
        engine::GameObject* holder = engine::GameObject::Find("CoinsAnim");
        if (!manager_ || !gameplay || !holder || manager_->coinsAnim.empty()) return false;
        engine::Transform& money = gameplay->uiElements.gameCurrency->GetTransform();
        for (int i = static_cast<int>(manager_->coinsAnim.size()); i < icons; ++i)
            manager_->coinsAnim.emplace_back(content::MakeCoinIcon(
                "Coin_" + std::to_string(i), engine::RectTransform::Of(*holder), money));
        manager_->coinsAnim.resize(static_cast<size_t>(icons));
        money_ = gameplay->uiElements.gameCurrency;
        return true;
    }

    /// Called between frames, outside the timing: this frame's additions, each showing the next
    /// coin afresh (hidden first, so its flight starts again).
    void BetweenFrames(benchmark::State& state) {
        const int icons = static_cast<int>(manager_->coinsAnim.size());
        if (icons == 0) return;
        const int step = frame_++ % kRoundFrames;
        const int from = (step * icons + kRoundFrames - 1) / kRoundFrames;
        const int to = ((step + 1) * icons + kRoundFrames - 1) / kRoundFrames;
        state.PauseTiming();
        if (step == 0) {
            if (frame_ > 1) leastInFlight_ = std::min(leastInFlight_, InFlight());
            manager_->StopRoutine(countUp_);
            countUp_ =
                manager_->StartRoutine(CurrencyManager::CurrencyAddition(manager_, 0, money_, nullptr, true));
        }
        for (int i = from; i < to; ++i) {
            manager_->coinsAnim[static_cast<size_t>(manager_->CoinsAnimIndex())]->SetActive(false);
            manager_->AddCurrency(250, CurrencyType::Coins, glm::vec3(0), true);
        }
        state.ResumeTiming();
    }

    void Report(benchmark::State& state) const {
        if (!manager_->coinsAnim.empty())
            state.counters["leastInFlight"] = std::min(leastInFlight_, InFlight());
    }

private:
    int InFlight() const {
        int flying = 0;
        for (const auto& icon : manager_->coinsAnim)
            for (const engine::Tween* tween : icon->GetComponents<engine::Tween>())
                if (tween->IsRunning()) ++flying;
        return flying;
    }

    CurrencyManager* manager_ = nullptr;
    engine::Ref<engine::Text> money_;
    engine::RoutineHandle countUp_;
    int frame_ = 0;
    int leastInFlight_ = 1 << 30;
};

void BM_CoinsStoreFrame(benchmark::State& state) {
    benchsupport::ScratchDataFolder folder;
    engine::ScopedContext context;
    if (!benchsupport::StartStore()) {
        state.SkipWithError("no store");
        return;
    }
    CoinsInFlight coins;
    if (!coins.SetUp(static_cast<int>(state.range(0)))) {
        state.SkipWithError("no coins display");
        return;
    }
    for (auto _ : state) {
        coins.BetweenFrames(state);
        engine::FrameLoop::RunFrame(1.0 / 60.0);
    }
    coins.Report(state);
}
BENCHMARK(BM_CoinsStoreFrame)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_DesktopCoinsFrame1280x720(benchmark::State& state) {
    const engine::DesktopOptions options = benchsupport::DesktopBenchOptions();
    if (!benchsupport::LoadBenchAssets(state)) return;
    benchsupport::ScratchDataFolder folder;
    engine::ScopedContext context;
    benchsupport::PrepareRun();
    engine::DesktopApp app(options);
    if (!benchsupport::OpenScene(state, app, content::kGameplayScene, 10)) return;
    CoinsInFlight coins;
    if (!coins.SetUp(static_cast<int>(state.range(0)))) {
        state.SkipWithError("no coins display");
        return;
    }
    glFinish();
    for (auto _ : state) {
        coins.BetweenFrames(state);
        app.Step(1.0 / 60.0);
        // The software driver works behind the calls: count the frame only once it is done.
        glFinish();
    }
    coins.Report(state);
}
BENCHMARK(BM_DesktopCoinsFrame1280x720)
    ->Arg(0)
    ->Arg(10)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
