#pragma once
// The headless world fixture: each test gets a fresh engine context, a temporary data folder,
// a fixed random seed, the stepped clock and a movable wall clock, and reads the log lines.
// Steps run frames, or paused steps while the application is paused (the real clock moves on).
// A full-screen ad's screen closes itself once it may, unless the test turns that off
// (engine::AdScreen::SetAutoClose(false)) to close it at will.

#include "platform/app/date_time.h"
#include "platform/app/wall_clock.h"
#include "platform/core/engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr unsigned kSeed = 12345;

    void SetUp() override;
    void TearDown() override;

    /// Runs `count` steps of the stepped clock (frames, or paused steps while paused).
    void StepFrames(int count = 1);
    /// Runs frames until `seconds` of real time have passed.
    void StepSeconds(double seconds);
    /// Runs frames until the predicate holds, at most `maxSeconds`; returns whether it held.
    bool StepUntil(const std::function<bool()>& predicate, double maxSeconds = 30);

    /// Log lines written since the test began (or since ClearLog).
    const std::vector<std::string>& LogLines() const { return logLines_; }
    bool LogContains(std::string_view text) const;
    void ClearLog() { logLines_.clear(); }

    engine::ManualWallClock& WallClock() { return *wallClock_; }
    const std::string& DataDir() const { return dataDir_; }

    /// Throws the engine away and starts a new one on the same data folder, as a restart of
    /// the application does.
    void RestartEngine();

private:
    void InstallEngine();

    std::optional<engine::ScopedContext> context_;
    std::shared_ptr<engine::ManualWallClock> wallClock_;
    std::vector<std::string> logLines_;
    std::string dataDir_;
    std::string previousDataDir_;
    bool hadDataDir_ = false;
};

}  // namespace testsupport
