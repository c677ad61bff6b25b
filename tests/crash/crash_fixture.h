#pragma once
// The crash fixture: plays the game in a child process that is killed with SIGKILL at a chosen
// frame, at a chosen step of a write to the stored settings, at a random moment while it saves
// again and again, or at a random moment soon after its start; then starts the game again in
// this process on the child's data folder and checks what came back. The child tells this
// process through a pipe what each write holds as it begins and when it is committed, and what
// the game holds between frames, so the check knows every state the disk may lawfully hold: the
// last committed save or the one being written when the child died, never a mix, never one
// older than a sale, payment or order the game had finished.

#include "support/play_driver.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crashtest {

/// Where the child is killed.
enum class KillAt {
    None,       // not killed: it plays to the end
    Frame,      // at the end of frame `count`
    WriteStep,  // at write step `count` (every step of every write, counted from the start)
    SaveLoop,   // from frame `count` on it saves in a loop, killed `delayMicroseconds` later
    Time,       // `delayMicroseconds` after it starts (its scenes built, its database made)
};

struct KillPoint {
    KillAt at = KillAt::None;
    long long count = 0;
    int delayMicroseconds = 0;
};

/// A save as the child reported it when its write began.
struct ReportedSave {
    bool present = false;  // whether the store held a save text at all
    std::size_t textHash = 0;
    std::string snapshot;  // SnapshotOf the text
    std::string live;      // LiveOf the text
};

/// What a child's run told this process.
struct ChildRun {
    bool killed = false;                    // it died of SIGKILL
    bool ended = false;                     // it played to the end
    std::string failure;                    // why it stopped otherwise
    long long frames = 0;                   // when it ended: frames played
    long long writeSteps = 0;               // when it ended: write steps seen
    std::optional<ReportedSave> committed;  // the last write committed
    std::optional<ReportedSave> inFlight;   // a write begun and not committed when it died
    std::string live;                       // LiveOf the game at the last frame's end
    bool savingInLoop = false;
    int writesBegun = 0;
    // Each stretch of frames that ended with money or deliveries the last committed save did not
    // hold: a kill there would lose something the game had finished. One line each, from its
    // first frame.
    std::vector<std::string> unsavedStretches;
};

class CrashTest : public testsupport::PlayTest {
public:
    using FrameCallback = std::function<void()>;
    /// Plays the game in this process from a new game on the current data folder, calling
    /// `onFrame` after every frame (and every paused step); true when it played to its end.
    /// The harness runs one in each child.
    using Player = std::function<bool(const FrameCallback& onFrame)>;

    /// The bot playing `days` whole days from a new game, its choices drawn from `seed`.
    static Player BotPlayer(int days, std::uint32_t seed);

protected:
    void SetUp() override;
    void TearDown() override;

    /// Points the data folder at a new empty folder, starts a fresh run and plays it in a child
    /// killed as `point` says.
    ChildRun RunChild(const Player& player, const KillPoint& point);
    /// Starts the game again on the child's data folder and checks it against what the child
    /// reported; adds failures naming `what`. Returns whether everything held; `newerCameBack`
    /// (when given) says whether the write under way at the kill is the one that came back.
    bool ExpectRestartKeeps(const ChildRun& run, std::string_view what, bool* newerCameBack = nullptr);

private:
    [[noreturn]] void ChildMain(int channel, const Player& player, const KillPoint& point);

    engine::LogSink previousSink_;
    std::vector<std::string> errors_;
    int runs_ = 0;
};

}  // namespace crashtest
