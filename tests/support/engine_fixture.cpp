/*
 * Gives each test its own engine context, manual wall clock and temporary data folder, and undoes
 * the environment and logging changes afterwards. SetUp puts the folder, log sink, seed and clock
 * in place before it creates the context. The stepping helpers all advance the engine through
 * StepFrames.
 */
#include "support/engine_fixture.h"

#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/app/screen.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/services/ad_screen.h"
#include "platform/services/ad_views.h"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

void EngineTest::SetUp() {
    const char* previous = std::getenv("BREVANT_DATA_DIR");
    hadDataDir_ = previous != nullptr;
    // Copied, because the setenv below may invalidate the pointer from getenv.
    if (previous) previousDataDir_ = previous;
    std::string pattern = (std::filesystem::temp_directory_path() / "brevant-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer.
    const char* made = mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr) << "cannot make a temporary data folder";
    dataDir_ = made;
    setenv("BREVANT_DATA_DIR", dataDir_.c_str(), 1);

    engine::Debug::SetQuiet(std::getenv("BREVANT_TEST_LOG") == nullptr);
    engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { logLines_.emplace_back(line); });
    engine::Random::InitState(kSeed);
    engine::Screen::Reset();
    wallClock_ = std::make_shared<engine::ManualWallClock>(
        *engine::DateTime::FromCalendar(2027, 1, 1, 9, 0, 0, 0, 60));
    engine::SetWallClock(wallClock_);
    context_.emplace();
    InstallEngine();
}

void EngineTest::TearDown() {
    // The context goes first, while its clock, log sink and data folder still exist.
    context_.reset();
    engine::SetWallClock(nullptr);
    // The sink captures this fixture, so it must not outlive it.
    engine::Debug::SetSink({});
    engine::Debug::SetQuiet(false);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
    if (hadDataDir_)
        setenv("BREVANT_DATA_DIR", previousDataDir_.c_str(), 1);
    else
        unsetenv("BREVANT_DATA_DIR");
}

void EngineTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::Step(kStep);
}

void EngineTest::StepSeconds(double seconds) {
    // Rounded, since 0.5 / kStep may land just under 30 and truncation would lose a frame.
    const auto frames = static_cast<int>(std::llround(seconds / kStep));
    StepFrames(frames);
}

bool EngineTest::StepUntil(const std::function<bool()>& predicate, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += kStep) {
        if (predicate()) return true;
        StepFrames(1);
    }
    // The loop tests before each step, so the last frame's effect is checked here.
    return predicate();
}

bool EngineTest::LogContains(std::string_view text) const {
    for (const auto& line : logLines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void EngineTest::RestartEngine() {
    context_.reset();
    context_.emplace();
    InstallEngine();
}

void EngineTest::InstallEngine() {
    engine::PointerDispatch::Install();
    engine::AdViews::Install();
    engine::AdScreen::Install();
}

}  // namespace testsupport
