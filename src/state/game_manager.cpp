/*
 * Keeps the run's one settings object and ties the first load of the save to its flag.
 */
#include "state/game_manager.h"

#include "state/save_load.h"

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

void GameManager::ResetForTests() { Instance() = GameManager(); }

void EnsureSaveLoaded() {
    GameManager& manager = GameManager::Instance();
    if (manager.Initialized) return;
    // Set before loading, so an unreadable save is not tried again.
    manager.Initialized = true;
    SaveLoad::LoadProgress();
}
