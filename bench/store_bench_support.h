#pragma once
// Set-up the store benchmarks share: a run's game state back at a new game, and the store
// scene started headless as the game starts it.

#include "content/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/input/pointer_dispatch.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"

namespace benchsupport {

/// The save record and the run settings at their new-game values, the game's content registered.
inline void ResetRun() {
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    content::RegisterContent();
}

/// The store scene with a new game taken as loaded, its first frames run.
inline QV_Gameplay* StartStore() {
    engine::PointerDispatch::Install();
    ResetRun();
    GameManager::Instance().Initialized = true;
    engine::SceneManager::LoadSceneNow(content::kGameplayScene);
    for (int i = 0; i < 2; ++i) engine::FrameLoop::RunFrame(1.0 / 60.0);
    return QV_Gameplay::Instance();
}

}  // namespace benchsupport
