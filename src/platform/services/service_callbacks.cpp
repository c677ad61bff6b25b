/*
 * Holds the simulated services' delayed answers in a per-context list that the input step empties
 * as they fall due. Post stamps each with a due time, the current frame and a sequence number;
 * DeliverDue takes out those that are due, sorts them and runs the ones whose owner still lives.
 */
#include "platform/services/service_callbacks.h"

#include "platform/core/context.h"
#include "platform/core/time.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct PendingCallback {
    double dueRealTime;
    std::uint64_t frameQueued;
    std::uint64_t sequence;
    std::weak_ptr<const void> owner;
    std::function<void()> callback;
};

struct ServiceCallbackState {
    bool installed = false;
    std::uint64_t nextSequence = 0;
    std::vector<PendingCallback> pending;
};

ServiceCallbackState& State() {
    auto& state = Ctx().Module<ServiceCallbackState>();
    if (!state.installed) {
        state.installed = true;
        // Hooked in once per context, at the first use; a second entry would mean a second pass in
        // each frame.
        Ctx().hooks.input.push_back(ServiceCallbacks::DeliverDue);
    }
    return state;
}

bool Earlier(const PendingCallback& a, const PendingCallback& b) {
    if (a.dueRealTime != b.dueRealTime) return a.dueRealTime < b.dueRealTime;
    return a.sequence < b.sequence;
}

}  // namespace

void ServiceCallbacks::Post(std::weak_ptr<const void> owner, double delaySeconds,
                            std::function<void()> callback) {
    auto& state = State();
    // Negative and NaN delays both become 0, as neither compares greater than 0.
    const double delay = delaySeconds > 0 ? delaySeconds : 0;
    state.pending.push_back(PendingCallback{Time::RealtimeSinceStartup() + delay, Time::FrameCount(),
                                            state.nextSequence++, std::move(owner), std::move(callback)});
}

int ServiceCallbacks::PendingCount() {
    return static_cast<int>(State().pending.size());
}

void ServiceCallbacks::DeliverDue() {
    auto& state = State();
    const double now = Time::RealtimeSinceStartup();
    const std::uint64_t frame = Time::FrameCount();
    // Take the due answers out first: a callback may post more, which wait for a later frame.
    std::vector<PendingCallback> due;
    // An answer posted in frame 10 with delay 0 is due at once but stays until frame 11, since 10
    // < 10 fails.
    auto split = std::stable_partition(
        state.pending.begin(), state.pending.end(),
        [&](const PendingCallback& p) { return !(p.dueRealTime <= now && p.frameQueued < frame); });
    std::move(split, state.pending.end(), std::back_inserter(due));
    state.pending.erase(split, state.pending.end());
    std::sort(due.begin(), due.end(), Earlier);
    // The owner is checked just before its call, as an earlier callback in this pass may have
    // destroyed it.
    for (auto& entry : due)
        if (!entry.owner.expired()) entry.callback();
}

}  // namespace engine
