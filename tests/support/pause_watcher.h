#pragma once
// A behaviour that records its application pauses and counts its frames, for tests of what runs
// while the application is paused.

#include "platform/core/behaviour.h"

#include <string>
#include <vector>

namespace testsupport {

class PauseWatcher : public engine::Behaviour {
public:
    /// "pause" and "resume", in order.
    std::vector<std::string> pauses;
    /// The frames (updates) seen.
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused ? "pause" : "resume"); }
};

}  // namespace testsupport
