#include "support/game_fixture.h"

#include "analytics/log_events.h"
#include "content/scenes.h"
#include "platform/storage/stored_settings.h"
#include "state/game_manager.h"
#include "state/save_data.h"

namespace testsupport {
namespace {

void ResetRunState() {
    engine::StoredSettings::ResetShared();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    LogEvents::ResetForTests();
}

}  // namespace

void GameTest::SetUp() {
    EngineTest::SetUp();
    ResetRunState();
    content::RegisterContent();
}

void GameTest::TearDown() {
    ResetRunState();
    EngineTest::TearDown();
}

void GameTest::RestartGame() {
    RestartEngine();
    ResetRunState();
    content::RegisterContent();
}

}  // namespace testsupport
