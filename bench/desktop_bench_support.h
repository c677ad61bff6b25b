#pragma once
// What the desktop benchmarks share: the 1280x720 window without vsync or sound (SDL's
// offscreen driver where there is no display), the start-up assets, and the store scene opened
// in the window from a new run's save.

#include "content/assets.h"
#include "content/scenes.h"
#include "platform/core/engine.h"
#include "platform/desktop/desktop_app.h"
#include "platform/input/pointer_dispatch.h"
#include "state/game_manager.h"
#include "state/save_data.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace benchsupport {

inline engine::DesktopOptions DesktopBenchOptions() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::DesktopOptions options;
    options.window.width = 1280;
    options.window.height = 720;
    options.window.vsync = false;
    options.sound = false;
    return options;
}

/// Reads the start-up assets; false (the benchmark skipped with the first error) when it can't.
inline bool LoadBenchAssets(benchmark::State& state) {
    std::vector<std::string> errors;
    if (content::LoadStartupAssets(errors)) return true;
    state.SkipWithError(errors.empty() ? "assets" : errors.front().c_str());
    return false;
}

/// In a fresh context: the pointer dispatch and a new run's save and settings, taken as loaded
/// (`loaded` false leaves the save to the first scene).
inline void PrepareRun(bool loaded = true) {
    engine::PointerDispatch::Install();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    GameManager::Instance().Initialized = loaded;
}

/// Opens the window and loads `scene` in it, then runs `frames` frames; false (the benchmark
/// skipped) when there is no OpenGL 3.3.
inline bool OpenScene(benchmark::State& state, engine::DesktopApp& app, const char* scene, int frames) {
    if (!app.Open()) {
        state.SkipWithError("no window with OpenGL 3.3");
        return false;
    }
    content::RegisterContent();
    engine::SceneManager::LoadSceneNow(scene);
    for (int i = 0; i < frames; ++i) app.Step(1.0 / 60.0);
    return true;
}

}  // namespace benchsupport
