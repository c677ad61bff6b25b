#pragma once
// Starts the social SDK when created and reports the app's activation to it once it is up.

#include "platform/core/engine.h"

class InitSocialSdk : public engine::Behaviour {
public:
    /// The SDK's completion handler.
    void InitCallback();

protected:
    void Awake() override;
};
