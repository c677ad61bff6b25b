#pragma once
// Runs routines and delayed calls in the order they were started: step 5 of the frame resumes
// those whose wait is over, and the end-of-frame step those that wait for it. Additions made
// while a step runs wait for the next one.

#include "platform/core/object_id.h"
#include "platform/core/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {

struct RoutineEntry {
    Routine::Handle top;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> predicate;
    std::uint64_t waitFrame = 0;
    bool running = false;
    bool stopped = false;
};

struct InvokeEntry {
    std::string key;
    std::function<void()> call;
    double due = 0;
    double rate = 0;
    bool repeating = false;
    std::uint64_t lastFrame = 0;
};

}  // namespace detail

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Starts a routine for its owner and runs its first step before returning.
    RoutineHandle StartRoutine(ObjectId owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(ObjectId owner);
    bool IsRunning(RoutineHandle handle) const;
    int RoutineCount(ObjectId owner) const;

    /// Schedules a call `delay` seconds of game time from now (never inside this call), then
    /// every `rate` seconds when repeating (at most once a frame).
    void Invoke(ObjectId owner, std::string key, std::function<void()> call, double delay, double rate,
                bool repeating);
    /// Cancels the owner's calls with that key, or all of them when the key is empty.
    void CancelInvoke(ObjectId owner, std::string_view key);
    bool IsInvoking(ObjectId owner, std::string_view key) const;

    /// Ends everything the owner started (its object is being destroyed).
    void DropOwner(ObjectId owner);

    /// Frame step 5: routines and delayed calls whose wait is over.
    void RunStep();
    /// Frame step 8: routines waiting for the end of the frame.
    void RunEndOfFrame();
    /// Ends everything (the context is going).
    void Clear();

    std::size_t EntryCount() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id = 0;
        ObjectId owner;
        bool dead = false;
        std::unique_ptr<detail::RoutineEntry> routine;
        std::unique_ptr<detail::InvokeEntry> invoke;
    };

    void Resume(Entry& entry);
    void Finish(Entry& entry);
    void Kill(Entry& entry);
    void Compact();
    Entry* Find(std::uint64_t id) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<ObjectId, int> liveRoutines_;
    std::unordered_map<ObjectId, int> liveInvokes_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
