/*
 * Runs one play-through from a data folder to an exit code. Run settles the folder and points
 * BREVANT_DATA_DIR at it, then Session::Play installs the wall clock and the log sink, starts the
 * engine and goes through the first run, the days and the reload of the save. The player's tasks
 * step the game through StepFrame, so a logged error or a stuck watch surfaces as a Fault thrown
 * out of whichever task is stepping. Play turns that Fault into the failure line, and both
 * outcomes share one teardown.
 */
#include "bot/run.h"

#include "bot/session.h"

#include "analytics/log_events.h"
#include "bot/day_line.h"
#include "bot/player.h"
#include "bot/watch.h"
#include "content/assets.h"
#include "content/run_state.h"
#include "content/scenes.h"
#include "platform/app/date_time.h"
#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/app/screen.h"
#include "platform/app/wall_clock.h"
#include "platform/core/context.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/services/ad_screen.h"
#include "platform/services/ad_views.h"
#include "platform/services/services.h"
#include "platform/storage/enum_names.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/text.h"
#include "shop/shop.h"
#include "shop/shop_rows.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/item_data.h"
#include "state/license_data.h"
#include "state/save_data.h"
#include "state/section_data.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/daily_stats.h"
#include "store/daycycle/store_badge.h"
#include "store/furniture/items_container.h"
#include "store/stocking/shelf_block.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace bot {
namespace {

void InstallEngine() {
    engine::PointerDispatch::Install();
    engine::AdViews::Install();
    engine::AdScreen::Install();
}

}  // namespace

// [SECTION] The engine and its frames

bool Session::StartEngine(std::string& error) {
    // Runs a second time for the reload check, so the random state starts from the seed again
    // there.
    engine::Random::InitState(options_.seed);
    engine::Screen::Reset();
    std::vector<std::string> errors;
    if (!content::LoadStartupAssets(errors)) {
        error = errors.empty() ? "the start-up assets did not load" : errors.front();
        return false;
    }
    context_.emplace();
    InstallEngine();
    engine::Services::SetSeed(options_.seed);
    content::RegisterContent();
    return true;
}

void Session::StopEngine() {
    // Does nothing when the start failed before the context was made, or when the reload check has
    // already stopped the engine.
    context_.reset();
    content::ResetRunState();
    Catalogue::ResetForTests();
}

void Session::StepFrame() {
    // Errors logged during the step are gathered by the sink and thrown after the frame is done,
    // so the Fault unwinds the bot's calls and not the game's.
    engine::FrameLoop::Step(Player::kStep);
    // The wall clock follows the stepped clock, so waits on it pass as in play.
    clock_->Advance(Player::kStep);
    ++frame_;
    if (hooks_.onFrame) hooks_.onFrame(frame_);
    if (!errors_.empty())
        throw Fault{fmt::format("{}: an error in the game's log: {}", where_, errors_.front())};
    if (std::optional<std::string> stuck = watch_.Check(engine::Time::GameTime()))
        throw Fault{fmt::format("{}: {}", where_, *stuck)};
}

void Session::Expect(bool ok) {
    if (ok) return;
    // Copied before it is cleared; a task that failed without saying why is reported by where_
    // instead.
    std::string failure = player_.Failure();
    player_.ClearFailure();
    throw Fault{failure.empty() ? where_ + ": a step failed" : failure};
}

// The third failure is left in the player, so an Expect around this call reports the last
// attempt's reason.
bool Session::Retry(const std::function<bool()>& task) {
    for (int attempt = 1;; ++attempt) {
        if (task()) return true;
        if (attempt == 3) return false;
        player_.ClearFailure();
        if (!player_.WaitOutAd(where_)) return false;
        player_.StepSeconds(2);
    }
}

int Session::Play() {
    clock_ = std::make_shared<engine::ManualWallClock>(
        *engine::DateTime::FromCalendar(2027, 1, 1, 9, 0, 0, 0, 60));
    engine::SetWallClock(clock_);
    engine::Debug::SetQuiet(!options_.echoLog);
    engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
        log_.emplace_back(line);
        // A line of the bot's own input that failed ("<step>:<line number>: ...") is the
        // player's failure, reported by the step itself.
        const std::string own = where_ + ":";
        // With where_ at "restart", the line "restart:12: ..." counts as the bot's own, while
        // "restart: ..." does not, as a space follows the colon.
        const bool ownInput = line.rfind(own, 0) == 0 && line.size() > own.size() &&
                              std::isdigit(static_cast<unsigned char>(line[own.size()]));
        if (level == engine::LogLevel::Error && !ownInput) errors_.emplace_back(line);
    });
    int exitCode = 1;
    try {
        std::string error;
        if (!StartEngine(error)) throw Fault{"start: " + error};
        StartGame();
        FirstRun();
        BeginDay();
        TutorialChain();
        ServeUntilTheReport();
        EndDay();
        // The tutorial's day has been ended above, so 3 days asked for means two passes here.
        while (daysEnded_ < options_.days) {
            BeginDay();
            PlayDay();
            EndDay();
        }
        CheckSaveLoadsAgain();
        out_ << fmt::format(
                    "{{\"summary\":{{\"days\":{},\"seed\":{},\"money\":{},\"storeLevel\":{},"
                    "\"objectiveIndex\":{},\"offersTaken\":{},\"frames\":{}}}}}",
                    daysEnded_, options_.seed, Amount(ToCents(Money())), SaveData::Instance().StoreLevel,
                    SaveData::Instance().gameValues.objectiveIndex, offersTotal_, frame_)
             << '\n';
        exitCode = 0;
    } catch (const Fault& fault) {
        nlohmann::ordered_json line;
        line["failed"] = fault.text;
        line["day"] = daysEnded_ + 1;
        line["frame"] = frame_;
        out_ << line.dump() << '\n';
    }
    out_.flush();
    StopEngine();
    // The sink holds this session and must be gone before the session is; it stays through
    // StopEngine to take the lines logged there.
    engine::Debug::SetSink({});
    engine::Debug::SetQuiet(false);
    engine::SetWallClock(nullptr);
    return exitCode;
}

int Run(const Options& options, Hooks& hooks) {
    std::ostream& out = hooks.out ? *hooks.out : std::cout;
    // The data folder: the one given, else a new temporary one for this run alone.
    std::string dataDir = options.dataDir;
    bool temporary = false;
    if (dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "brevant-bot-XXXXXX").string();
        // mkdtemp writes the folder's name over the X's in place, so the pattern has to be a
        // writable string.
        if (!mkdtemp(pattern.data())) {
            out << "{\"failed\":\"start: cannot make a temporary data folder\",\"day\":1,\"frame\":0}\n";
            return 1;
        }
        dataDir = pattern;
        temporary = true;
    }
    const char* previous = std::getenv("BREVANT_DATA_DIR");
    // Copied because setenv may invalidate the pointer getenv gave.
    const std::optional<std::string> previousDir =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("BREVANT_DATA_DIR", dataDir.c_str(), 1);
    int exitCode = 1;
    {
        // The inner block destroys the session, with its player and handles, before the variable
        // is restored and the folder removed.
        Session session(options, hooks, out);
        exitCode = session.Play();
    }
    if (previousDir)
        setenv("BREVANT_DATA_DIR", previousDir->c_str(), 1);
    else
        unsetenv("BREVANT_DATA_DIR");
    if (temporary) {
        // Taking an error code keeps remove_all from throwing, so a folder that cannot be deleted
        // does not change the run's result.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    return exitCode;
}

}  // namespace bot
