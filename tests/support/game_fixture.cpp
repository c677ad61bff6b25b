/*
 * Wraps the engine fixture so that run-wide content state is reset around each test, with scenes
 * registered only once an engine exists.
 */
#include "support/game_fixture.h"

#include "content/run_state.h"
#include "content/scenes.h"

namespace testsupport {

using content::ResetRunState;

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
