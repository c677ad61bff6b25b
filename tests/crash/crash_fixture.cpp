#include "crash/crash_fixture.h"

#include "crash/save_snapshot.h"
#include "platform/app/random.h"
#include "platform/storage/json_records.h"
#include "platform/storage/stored_settings.h"
#include "state/save_data.h"
#include "state/save_load.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

namespace crashtest {
namespace {

// A child that tells nothing for this long is stuck.
constexpr int kSilenceMilliseconds = 120000;
// A save loop that nobody kills ends after this many saves.
constexpr int kMostLoopSaves = 100000;

// Lines from child to parent, one per message; each is written with one write(2) of less than
// PIPE_BUF bytes, so a kill never leaves half a line.
//   B <present> <hash>\t<snapshot>\t<live>   a write begins, holding that save
//   C                                        that write is committed
//   L <live>                                 the game between frames, when it changed
//   U <frame>\t<live>\t<saved live>          from this frame on the game holds what is not saved
//   S                                        the save loop begins
//   E <frames> <write steps>                 the play ended
//   X <why>                                  the play failed
void Send(int channel, const std::string& line) {
    const std::string text = line + '\n';
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = write(channel, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) _exit(5);
        sent += static_cast<std::size_t>(n);
    }
}

// The save the stored settings hold (or are about to write). Texts read before are not parsed
// again: the save loop writes two texts by turns, and the less it spends here the more often a
// kill lands inside the database's write.
ReportedSave ReadStoredSave(std::map<std::size_t, ReportedSave>& seen) {
    const engine::StoredSettings& settings = engine::StoredSettings::Shared();
    ReportedSave save;
    save.present = settings.HasKey(SaveLoad::saveDataKey);
    if (!save.present) return save;
    const std::string text = settings.GetString(SaveLoad::saveDataKey);
    save.textHash = std::hash<std::string>{}(text);
    if (const auto known = seen.find(save.textHash); known != seen.end()) return known->second;
    SaveData record;
    engine::FromJsonOverwrite(text, record);
    save.snapshot = SnapshotOf(record);
    save.live = LiveOf(record);
    seen.emplace(save.textHash, save);
    return save;
}

std::string Describe(const std::optional<ReportedSave>& save) {
    if (!save) return "(none)";
    if (!save->present) return "(no save text)";
    return save->snapshot;
}

bool Matches(const std::optional<ReportedSave>& save, bool present, std::size_t hash) {
    return save && save->present == present && (!present || save->textHash == hash);
}

// Takes one line of the child's into the run.
void Take(ChildRun& run, const std::string& line) {
    if (line.empty()) return;
    const std::string rest = line.size() > 2 ? line.substr(2) : std::string();
    switch (line[0]) {
        case 'B': {
            ReportedSave save;
            std::istringstream in(rest);
            int present = 0;
            in >> present >> save.textHash;
            save.present = present != 0;
            const std::size_t snapshotAt = rest.find('\t');
            const std::size_t liveAt = rest.find('\t', snapshotAt + 1);
            if (snapshotAt != std::string::npos && liveAt != std::string::npos) {
                save.snapshot = rest.substr(snapshotAt + 1, liveAt - snapshotAt - 1);
                save.live = rest.substr(liveAt + 1);
            }
            run.inFlight = save;
            ++run.writesBegun;
            break;
        }
        case 'C':
            if (run.inFlight) run.committed = run.inFlight;
            run.inFlight.reset();
            break;
        case 'L':
            run.live = rest;
            break;
        case 'U':
            run.unsavedStretches.push_back(rest);
            break;
        case 'S':
            run.savingInLoop = true;
            break;
        case 'E': {
            std::istringstream in(rest);
            in >> run.frames >> run.writeSteps;
            run.ended = true;
            break;
        }
        case 'X':
            run.failure = rest;
            break;
        default:
            run.failure = "unknown line from the child: " + line;
    }
}

}  // namespace

void CrashTest::SetUp() {
    PlayTest::SetUp();
    previousSink_ = engine::Debug::SetSink({});
    engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors_.emplace_back(line);
        if (previousSink_) previousSink_(level, line);
    });
}

void CrashTest::TearDown() {
    engine::StoredSettings::SetWriteStepHook({});
    engine::Debug::SetSink(previousSink_);
    PlayTest::TearDown();
}

ChildRun CrashTest::RunChild(const Player& player, const KillPoint& point) {
    const std::string folder =
        (std::filesystem::path(DataDir()) / ("run-" + std::to_string(++runs_))).string();
    std::filesystem::create_directories(folder);
    setenv("BREVANT_DATA_DIR", folder.c_str(), 1);
    // The child starts from nothing this process holds: no open store (and so no thread of
    // its), the run-wide singletons new, the same seed each time.
    RestartRun();
    engine::Random::InitState(kSeed);

    ChildRun run;
    int channel[2];
    if (pipe(channel) != 0) {
        run.failure = "no pipe";
        return run;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        run.failure = "no fork";
        return run;
    }
    if (child == 0) {
        close(channel[0]);
        ChildMain(channel[1], player, point);
    }
    close(channel[1]);

    // The kill is timed by poll's timeout, so the child's lines are read while it waits: a
    // child blocked on a full pipe would be killed in its write to the pipe, not in a save.
    using Clock = std::chrono::steady_clock;
    const auto delay = std::chrono::microseconds(point.delayMicroseconds);
    std::optional<Clock::time_point> killAt;
    if (point.at == KillAt::Time) killAt = Clock::now() + delay;
    bool killSent = false;
    auto heard = Clock::now();
    std::string pending;
    char buffer[4096];
    while (true) {
        if (point.at == KillAt::SaveLoop && run.savingInLoop && !killAt) killAt = Clock::now() + delay;
        const auto now = Clock::now();
        if (killAt && !killSent && now >= *killAt) {
            kill(child, SIGKILL);
            killSent = true;
        }
        if (now - heard > std::chrono::milliseconds(kSilenceMilliseconds)) {
            kill(child, SIGKILL);
            run.failure = "the child told nothing for two minutes";
            break;
        }
        // At most a second, so the silence is noticed.
        auto wait = std::chrono::nanoseconds(999'999'999);
        if (killAt && !killSent) wait = std::min(wait, std::chrono::nanoseconds(*killAt - now));
        const timespec timeout{0, static_cast<long>(wait.count())};
        pollfd readable{channel[0], POLLIN, 0};
        const int ready = ppoll(&readable, 1, &timeout, nullptr);
        if (ready <= 0) continue;
        const ssize_t n = read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        heard = Clock::now();
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            Take(run, pending.substr(0, end));
    }
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.killed && !run.ended && run.failure.empty())
        run.failure = "the child stopped with status " + std::to_string(status);
    return run;
}

void CrashTest::ChildMain(int channel, const Player& player, const KillPoint& point) {
    long long frames = 0;
    long long writeSteps = 0;
    std::string live;
    std::map<std::size_t, ReportedSave> seen;
    std::optional<ReportedSave> beginning;
    std::optional<ReportedSave> committed;
    bool unsaved = false;
    engine::StoredSettings::SetWriteStepHook([&](engine::StoredSettings::WriteStep step) {
        ++writeSteps;
        if (step == engine::StoredSettings::WriteStep::Beginning) {
            const ReportedSave save = ReadStoredSave(seen);
            beginning = save;
            Send(channel, "B " + std::to_string(save.present ? 1 : 0) + ' ' + std::to_string(save.textHash) +
                              '\t' + save.snapshot + '\t' + save.live);
        }
        // Killed before it can tell a commit: the write under way is on disk all the same.
        if (point.at == KillAt::WriteStep && writeSteps == point.count) kill(getpid(), SIGKILL);
        if (step == engine::StoredSettings::WriteStep::Committed) {
            committed = beginning;
            Send(channel, "C");
        }
    });
    const FrameCallback onFrame = [&] {
        ++frames;
        if (std::string now = LiveOf(SaveData::Instance()); now != live) {
            live = std::move(now);
            Send(channel, "L " + live);
        }
        // Between frames no write is under way: what the game holds should be saved already.
        const bool differs = committed && committed->present && committed->live != live;
        if (differs && !unsaved)
            Send(channel, "U " + std::to_string(frames) + '\t' + live + '\t' + committed->live);
        unsaved = differs;
        if (point.at == KillAt::Frame && frames == point.count) kill(getpid(), SIGKILL);
        if (point.at == KillAt::SaveLoop && frames == point.count) {
            Send(channel, "S");
            // Each save differs from the one before, so the check can tell which one came back.
            for (int i = 0; i < kMostLoopSaves; ++i) {
                SaveData::Instance().GameEnergy += i % 2 == 0 ? 1 : -1;
                SaveLoad::SaveProgress();
            }
            _exit(4);
        }
    };
    const bool played = player(onFrame);
    if (!played) {
        Send(channel, "X the play failed after " + std::to_string(frames) + " frames");
        _exit(3);
    }
    Send(channel, "E " + std::to_string(frames) + ' ' + std::to_string(writeSteps));
    _exit(0);
}

bool CrashTest::ExpectRestartKeeps(const ChildRun& run, std::string_view what, bool* newerCameBack) {
    SCOPED_TRACE(std::string(what));
    bool kept = true;
    const auto holds = [&kept](bool condition) {
        kept = kept && condition;
        return condition;
    };
    RestartRun();
    errors_.clear();

    // The settings database opens, as it was: nothing moved aside.
    engine::StoredSettings& settings = engine::StoredSettings::Shared();
    EXPECT_TRUE(holds(settings.IsPersistent())) << "the settings database did not open";
    const std::filesystem::path folder = std::getenv("BREVANT_DATA_DIR");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_TRUE(holds(entry.path().filename().string().find("settings.db.broken") == std::string::npos))
            << "the settings database was moved aside: " << entry.path();

    // The stored text is the last committed save or the one being written, whole.
    const bool present = settings.HasKey(SaveLoad::saveDataKey);
    const std::string text = settings.GetString(SaveLoad::saveDataKey);
    const std::size_t hash = std::hash<std::string>{}(text);
    const bool isCommitted = run.committed ? Matches(run.committed, present, hash) : !present;
    const bool isInFlight = Matches(run.inFlight, present, hash);
    if (newerCameBack) *newerCameBack = isInFlight && !isCommitted;
    SaveData stored;
    if (present) {
        std::string error;
        std::vector<engine::JsonFieldIssue> issues;
        EXPECT_TRUE(holds(engine::FromJsonOverwrite(text, stored, &error, &issues)))
            << "the save does not parse: " << error;
        EXPECT_TRUE(holds(issues.empty())) << "the save has " << issues.size() << " fields that do not read";
    }
    EXPECT_TRUE(holds(isCommitted || isInFlight))
        << "the save that came back is neither the last committed one nor the one being written\n  came "
           "back: "
        << (present ? SnapshotOf(stored) : "(no save text)") << "\n  committed: " << Describe(run.committed)
        << "\n  being written: " << Describe(run.inFlight);

    // Nothing the game had finished between frames is missing: with no write under way, the
    // last committed save holds the money and deliveries the game held at its last frame's end.
    if (run.committed && !run.inFlight && !run.savingInLoop && !run.live.empty()) {
        EXPECT_TRUE(holds(run.committed->live == run.live))
            << "the game had changed money or deliveries without saving them when it was killed\n  saved: "
            << run.committed->live << "\n  held:  " << run.live;
    }

    // The game loads it: no text kept aside, no error, the money and deliveries as saved.
    EXPECT_TRUE(holds(StartGame())) << "the game did not start again";
    EXPECT_FALSE(!holds(!settings.HasKey(SaveLoad::unreadableSaveKey)))
        << "the save was kept aside as unreadable";
    for (const std::string& line : errors_) {
        holds(false);
        ADD_FAILURE() << "error logged at the restart: " << line;
    }
    if (present) {
        EXPECT_TRUE(holds(LiveOf(SaveData::Instance()) == LiveOf(stored)))
            << "the loaded game differs from its save: " << LiveOf(SaveData::Instance());
    }
    return kept;
}

}  // namespace crashtest
