#pragma once
// The main-thread hand-over of the outside services: a simulated SDK posts each answer with the
// real-time delay it takes, and the answers run at the input step of a later frame, oldest due
// first, in the order they were posted when due together. Answers whose service has gone are
// dropped, so a callback never reaches a destroyed SDK object.

#include <functional>
#include <memory>

namespace engine {

class ServiceCallbacks {
public:
    /// Queues `callback` to run on the main thread once `delaySeconds` of real time have passed,
    /// at the input step of a frame after this one. `owner` expiring drops it unrun.
    static void Post(std::weak_ptr<const void> owner, double delaySeconds, std::function<void()> callback);
    /// Answers waiting to run (for tests and the paused-application hook).
    static int PendingCount();
    /// Runs the answers that are due; the frame's input step calls it.
    static void DeliverDue();
};

}  // namespace engine
