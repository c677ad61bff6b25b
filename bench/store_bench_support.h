#pragma once
// Set-up the store benchmarks share: a data folder of their own, a run's game state back at a
// new game, and the store scene started headless as the game starts it.

#include "content/scenes.h"
#include "platform/app/log.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/storage/stored_settings.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace benchsupport {

/// A data folder of its own for one benchmark under the system's temporary folder, with the
/// stored settings reopened there and the log quiet; removed at the end.
class ScratchDataFolder {
public:
    ScratchDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brevant-bench-XXXXXX").string();
        if (const char* made = mkdtemp(pattern.data())) path_ = made;
        setenv("BREVANT_DATA_DIR", path_.c_str(), 1);
        engine::StoredSettings::ResetShared();
        engine::Debug::SetQuiet(true);
    }
    ~ScratchDataFolder() {
        engine::StoredSettings::ResetShared();
        engine::Debug::SetQuiet(false);
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    std::string path_;
};

/// The save record and the run settings at their new-game values, the game's content registered.
inline void ResetRun() {
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    content::RegisterContent();
}

/// The store scene loaded now from the save record as it is, taken as loaded: its objects have
/// had Awake, not Start.
inline QV_Gameplay* LoadStore() {
    engine::PointerDispatch::Install();
    GameManager::Instance().Initialized = true;
    engine::SceneManager::LoadSceneNow(content::kGameplayScene);
    return QV_Gameplay::Instance();
}

/// The store scene with a new game taken as loaded, its first frames run.
inline QV_Gameplay* StartStore() {
    ResetRun();
    LoadStore();
    for (int i = 0; i < 2; ++i) engine::FrameLoop::RunFrame(1.0 / 60.0);
    return QV_Gameplay::Instance();
}

/// Times each frame of a benchmark's loop, for the median, 95th percentile and maximum that a
/// mean hides (a frame that spawns a customer or saves).
class FrameTimes {
public:
    explicit FrameTimes(const benchmark::State& state) {
        frames_.reserve(static_cast<std::size_t>(state.max_iterations));
    }
    void Run(double step) {
        const auto start = std::chrono::steady_clock::now();
        engine::FrameLoop::RunFrame(step);
        frames_.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    void Report(benchmark::State& state) const {
        state.counters["p50_us"] = Percentile(0.5);
        state.counters["p95_us"] = Percentile(0.95);
        state.counters["max_us"] = frames_.empty() ? 0 : *std::max_element(frames_.begin(), frames_.end());
    }

private:
    double Percentile(double fraction) const {
        if (frames_.empty()) return 0;
        std::vector<double> values = frames_;
        const auto at =
            values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
        std::nth_element(values.begin(), at, values.end());
        return *at;
    }
    std::vector<double> frames_;
};

}  // namespace benchsupport
