#pragma once
// The game fixture: the headless engine of EngineTest plus the game's run-wide singletons
// (save record, run settings, stored settings) reset, and the game's scenes registered.

#include "support/engine_fixture.h"

namespace testsupport {

class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Ends this run and starts another on the same data folder: a fresh engine, the run-wide
    /// singletons back at their defaults and the stored settings reopened from disk.
    void RestartGame();
};

}  // namespace testsupport
