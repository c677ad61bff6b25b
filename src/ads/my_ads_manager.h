#pragma once
// Stand-in of the ad manager's interface the shop uses.

#include "platform/core/engine.h"
#include "platform/core/event.h"

class MyAdsManager : public engine::Behaviour {
public:
    static MyAdsManager* Instance();
    bool IsRewardedAvailable();
    void ShowRewardedVideos();
    engine::Event<> onRewardedVideoAdCompletedEvent;
};
