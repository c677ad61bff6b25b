#pragma once
// A behaviour that writes each callback it gets into a shared trace, for ordering tests.

#include "platform/core/engine.h"

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class TraceBehaviour : public engine::Behaviour {
public:
    std::string label = "b";

protected:
    void Awake() override { Trace().push_back(label + ".Awake"); }
    void OnEnable() override { Trace().push_back(label + ".OnEnable"); }
    void Start() override { Trace().push_back(label + ".Start"); }
    void Update() override { Trace().push_back(label + ".Update"); }
    void LateUpdate() override { Trace().push_back(label + ".LateUpdate"); }
    void OnDisable() override { Trace().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Trace().push_back(label + ".OnDestroy"); }
};

}  // namespace testsupport
