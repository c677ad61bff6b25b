/*
 * Drives coroutines and timed calls from one list of entries, kept in start order. A routine runs
 * until an awaiter calls SetWait, which notes what it waits for and which coroutine to continue;
 * RunStep or RunEndOfFrame later finds the wait over and calls Resume. Ending an entry takes two
 * stages: Finish marks it dead and lowers its owner's count, and Compact erases it once depth_ is
 * back to 0. Until then the loops may hold indexes and references into the list, whatever the code
 * they run starts or stops.
 */
#include "platform/core/scheduler.h"

#include "platform/app/log.h"
#include "platform/core/context.h"

#include <algorithm>

namespace engine {

// [SECTION] Routine plumbing

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // The coroutine stays suspended at its end, so its promise can still be read for `finished`
    // and `error`. A nested routine hands control straight to the one awaiting it; a top-level one
    // has no continuation, and the no-op handle returns control to Scheduler::Resume.
    promise_type& promise = h.promise();
    promise.finished = true;
    if (promise.continuation) return promise.continuation;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_resume() {
    // Runs in the awaiting routine, so an error in a nested routine surfaces at its co_await and
    // can be caught there.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace detail {

void SetWait(RoutineEntry* entry, std::coroutine_handle<> leaf, WaitKind kind, double until,
             std::function<bool()> predicate) {
    if (!entry) {
        Debug::LogError("a routine waited outside the scheduler; it will not resume");
        return;
    }
    // The leaf is the innermost suspended coroutine. Resuming it directly continues a nested
    // routine where it stopped, without passing through the outer ones.
    entry->leaf = leaf;
    entry->wait = kind;
    entry->until = until;
    entry->predicate = std::move(predicate);
    // RunStep skips a routine whose waitFrame is the current frame, so a wait made in frame 10
    // ends in the step of frame 11 at the earliest.
    entry->waitFrame = Ctx().time.frameCount;
}

double GameClock() { return Ctx().time.gameTime; }
double RealClock() { return Ctx().time.realTime; }

}  // namespace detail

// [SECTION] Scheduler

namespace {

// Clocks are sums of frame steps; this keeps a wait of exactly N steps from missing its frame
// by a rounding error.
constexpr double kTimeEpsilon = 1e-7;

// A small guard so compaction never runs while an iteration is on the stack.
struct DepthGuard {
    // A count rather than a flag, because passes nest: Resume inside RunStep takes it from 1 to 2
    // and back to 1, which still blocks Compact.
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

Scheduler::~Scheduler() { Clear(); }

RoutineHandle Scheduler::StartRoutine(ObjectId owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->routine = std::make_unique<detail::RoutineEntry>();
    // From here the entry owns the coroutine frame; Finish or Clear destroys it.
    entry->routine->top = routine.Release();
    entry->routine->top.promise().entry = entry->routine.get();
    entry->routine->leaf = entry->routine->top;
    // Stays valid when entries_ grows during the first step, since the vector holds pointers and
    // the Entry itself does not move.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    ++liveRoutines_[owner];
    const RoutineHandle handle{ref.id};
    // The entry must be listed and linked to its promise by now, as this first step may already
    // wait, or stop its own owner's routines. If the routine ends here, the returned handle simply
    // finds nothing running.
    Resume(ref);
    return handle;
}

void Scheduler::Resume(Entry& entry) {
    detail::RoutineEntry& r = *entry.routine;
    r.wait = detail::WaitKind::None;
    r.running = true;
    {
        DepthGuard guard(depth_);
        r.leaf.resume();
    }
    // Cleared before Kill, which would otherwise take the routine for one still executing and
    // merely set `stopped` again. A stop request is checked first, so a routine that was stopped
    // and also failed ends without its error being logged.
    r.running = false;
    if (r.stopped) {
        Kill(entry);
    } else if (r.top.promise().finished) {
        if (auto error = r.top.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogErrorf("a routine ended with an error: {}", e.what());
            } catch (...) {
                Debug::LogError("a routine ended with an unknown error");
            }
        }
        Finish(entry);
    }
}

void Scheduler::Finish(Entry& entry) {
    // Makes a second call harmless to the counts: without it one entry could lower its owner's
    // count twice.
    if (entry.dead) return;
    entry.dead = true;
    needsCompact_ = true;
    if (entry.routine) {
        if (entry.routine->top) entry.routine->top.destroy();
        entry.routine->top = {};
        // An owner's key goes when its count reaches 0, so contains() on this map answers whether
        // the owner has any routine left, and the stop and cancel calls can return early.
        if (auto it = liveRoutines_.find(entry.owner); it != liveRoutines_.end() && --it->second <= 0)
            liveRoutines_.erase(it);
    } else if (entry.invoke) {
        if (auto it = liveInvokes_.find(entry.owner); it != liveInvokes_.end() && --it->second <= 0)
            liveInvokes_.erase(it);
    }
}

void Scheduler::Kill(Entry& entry) {
    if (entry.dead) return;
    if (entry.routine && entry.routine->running) {
        // The routine is executing right now: it ends when it next suspends.
        entry.routine->stopped = true;
        return;
    }
    Finish(entry);
}

Scheduler::Entry* Scheduler::Find(std::uint64_t id) const {
    for (const auto& e : entries_)
        if (e->id == id) return e->dead ? nullptr : e.get();
    return nullptr;
}

void Scheduler::StopRoutine(RoutineHandle handle) {
    if (handle.IsNull()) return;
    if (Entry* e = Find(handle.id); e && e->routine) Kill(*e);
    // Inside a pass the erase is left to the Compact at its end, because removing an entry now
    // would shift the indexes the loop is using.
    if (depth_ == 0) Compact();
}

void Scheduler::StopAllRoutines(ObjectId owner) {
    if (!liveRoutines_.contains(owner)) return;
    for (auto& e : entries_)
        if (!e->dead && e->routine && e->owner == owner) Kill(*e);
    if (depth_ == 0) Compact();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    // False as soon as a stop is requested, even while the routine is still executing up to its
    // next suspension. RoutineCount includes it until then.
    return e && e->routine && !e->routine->stopped;
}

int Scheduler::RoutineCount(ObjectId owner) const {
    auto it = liveRoutines_.find(owner);
    return it == liveRoutines_.end() ? 0 : it->second;
}

void Scheduler::Invoke(ObjectId owner, std::string key, std::function<void()> call, double delay, double rate,
                       bool repeating) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->invoke = std::make_unique<detail::InvokeEntry>();
    entry->invoke->key = std::move(key);
    entry->invoke->call = std::move(call);
    // A negative delay counts as 0. With delay 0 the call is due at once but still waits for
    // RunStep to reach it; if made during a RunStep pass, it waits for the next one.
    entry->invoke->due = Ctx().time.gameTime + std::max(0.0, delay);
    entry->invoke->rate = rate;
    entry->invoke->repeating = repeating;
    entries_.push_back(std::move(entry));
    ++liveInvokes_[owner];
}

void Scheduler::CancelInvoke(ObjectId owner, std::string_view key) {
    if (!liveInvokes_.contains(owner)) return;
    for (auto& e : entries_)
        if (!e->dead && e->invoke && e->owner == owner && (key.empty() || e->invoke->key == key)) Finish(*e);
    if (depth_ == 0) Compact();
}

bool Scheduler::IsInvoking(ObjectId owner, std::string_view key) const {
    if (!liveInvokes_.contains(owner)) return false;
    for (const auto& e : entries_)
        if (!e->dead && e->invoke && e->owner == owner && (key.empty() || e->invoke->key == key)) return true;
    return false;
}

void Scheduler::DropOwner(ObjectId owner) {
    StopAllRoutines(owner);
    CancelInvoke(owner, {});
}

void Scheduler::RunStep() {
    const TimeState& time = Ctx().time;
    // Fixed before the loop, so entries appended by the code run below are left for the next pass.
    const std::size_t count = entries_.size();
    {
        DepthGuard guard(depth_);
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = *entries_[i];
            if (e.dead) continue;
            if (e.routine) {
                detail::RoutineEntry& r = *e.routine;
                if (r.running || r.stopped || r.waitFrame >= time.frameCount) continue;
                bool ready = false;
                switch (r.wait) {
                    case detail::WaitKind::NextFrame: ready = true; break;
                    // Ten steps of 0.1 add up to 0.9999999999999999 in doubles; the tolerance lets
                    // that meet an `until` of 1.0.
                    case detail::WaitKind::GameTime: ready = time.gameTime + kTimeEpsilon >= r.until; break;
                    case detail::WaitKind::RealTime: ready = time.realTime + kTimeEpsilon >= r.until; break;
                    case detail::WaitKind::Until: {
                        try {
                            // An empty predicate counts as met. One that throws ends its routine,
                            // since it could fail again on each later frame.
                            ready = !r.predicate || r.predicate();
                        } catch (const std::exception& ex) {
                            Debug::LogErrorf("a routine's wait condition failed: {}", ex.what());
                            Kill(e);
                        } catch (...) {
                            Debug::LogError("a routine's wait condition failed with an unknown error");
                            Kill(e);
                        }
                        break;
                    }
                    // End-of-frame waits belong to RunEndOfFrame. A routine that suspended without
                    // SetWait has None and is resumed by neither pass.
                    case detail::WaitKind::EndOfFrame:
                    case detail::WaitKind::None: break;
                }
                // The predicate may have stopped its own routine and still returned true, in which
                // case the frame is already destroyed.
                if (ready && !e.dead) Resume(e);
            } else if (e.invoke) {
                detail::InvokeEntry& inv = *e.invoke;
                if (time.gameTime + kTimeEpsilon < inv.due || inv.lastFrame == time.frameCount) continue;
                inv.lastFrame = time.frameCount;
                if (inv.repeating) {
                    // Adding to the old due time keeps the rhythm: due 1.0 with rate 0.5, run at
                    // 1.02, gives 1.5 and not 1.52. After a long frame the missed calls are made
                    // up one per frame. A rate of 0 or less runs the call each frame.
                    inv.due = inv.rate > 0 ? inv.due + inv.rate : time.gameTime;
                } else {
                    // Finished before the call runs, so IsInvoking no longer reports this entry
                    // and the call may schedule the same key anew. Finish leaves e.invoke in
                    // place, so the function can still be moved out below.
                    Finish(e);
                }
                // The call may destroy or cancel anything, this entry included; keep it alive.
                std::function<void()> call = inv.repeating ? inv.call : std::move(inv.call);
                try {
                    call();
                } catch (const std::exception& ex) {
                    Debug::LogErrorf("a delayed call failed: {}", ex.what());
                } catch (...) {
                    Debug::LogError("a delayed call failed with an unknown error");
                }
            }
        }
    }
    Compact();
}

void Scheduler::RunEndOfFrame() {
    const std::size_t count = entries_.size();
    {
        DepthGuard guard(depth_);
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = *entries_[i];
            // There is no waitFrame test here: a routine that asks for the end of the frame during
            // RunStep gets it in the same frame. If it asks again while resumed below, the loop
            // has passed it and it waits for the next pass.
            if (e.dead || !e.routine || e.routine->wait != detail::WaitKind::EndOfFrame) continue;
            if (e.routine->running || e.routine->stopped) continue;
            Resume(e);
        }
    }
    Compact();
}

void Scheduler::Compact() {
    if (!needsCompact_ || depth_ > 0) return;
    needsCompact_ = false;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

void Scheduler::Clear() {
    for (auto& e : entries_)
        if (e->routine && e->routine->top) {
            // The stored handle does not own its frame, so dropping the entry alone would leak it.
            // Finished routines have a null `top` and are not destroyed twice.
            e->routine->top.destroy();
            e->routine->top = {};
        }
    entries_.clear();
    liveRoutines_.clear();
    liveInvokes_.clear();
}

}  // namespace engine
