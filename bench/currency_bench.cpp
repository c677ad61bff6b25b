// The coins display at work in the store: a frame with coin icons in flight to the money text
// and a count-up running, headless and drawn at 1280x720 on this machine's OpenGL (Mesa's
// software driver where there is no GPU). Argument 0 is the same store frame with the display
// idle, to show what the display itself adds.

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

// Frames of one round of flights: a flight takes 0.8 s, 48 frames; the round ends before it.
constexpr int kRoundFrames = 45;

// The store's coins display grown to `icons` coins, relaunched every round: every coin shown
// again and a fresh count-up started on the top bar's money text.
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

    /// Called between frames: a new round starts every kRoundFrames frames.
    void BetweenFrames(benchmark::State& state) {
        if (frame_++ % kRoundFrames != 0 || manager_->coinsAnim.empty()) return;
        state.PauseTiming();
        if (frame_ > 1) leastInFlight_ = std::min(leastInFlight_, InFlight());
        for (const auto& icon : manager_->coinsAnim) icon->SetActive(false);
        for (size_t i = 0; i < manager_->coinsAnim.size(); ++i)
            manager_->AddCurrency(250, CurrencyType::Coins, glm::vec3(0), true);
        manager_->StopRoutine(countUp_);
        countUp_ =
            manager_->StartRoutine(CurrencyManager::CurrencyAddition(manager_, 0, money_, nullptr, true));
        state.ResumeTiming();
    }

    /// The fewest coins seen in flight at the end of a round (the run's last frame counts as one).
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
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::DesktopOptions options;
    options.window.width = 1280;
    options.window.height = 720;
    options.window.vsync = false;
    options.sound = false;
    std::vector<std::string> errors;
    if (!content::LoadStartupAssets(errors)) {
        state.SkipWithError(errors.empty() ? "assets" : errors.front().c_str());
        return;
    }
    benchsupport::ScratchDataFolder folder;
    engine::ScopedContext context;
    engine::PointerDispatch::Install();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    GameManager::Instance().Initialized = true;
    engine::DesktopApp app(options);
    if (!app.Open()) {
        state.SkipWithError("no window with OpenGL 3.3");
        return;
    }
    content::RegisterContent();
    engine::SceneManager::LoadSceneNow(content::kGameplayScene);
    for (int i = 0; i < 10; ++i) app.Step(1.0 / 60.0);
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
BENCHMARK(BM_DesktopCoinsFrame1280x720)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
