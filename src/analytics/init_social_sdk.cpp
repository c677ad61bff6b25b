#include "analytics/init_social_sdk.h"

#include "platform/services/services.h"

void InitSocialSdk::Awake() {
    engine::Social& social = engine::Services::SocialSdk();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The SDK outlives this component; the handle keeps a late answer from reaching a destroyed one.
    social.Initialize([self = engine::Ref<InitSocialSdk>(this)]() mutable {
        if (InitSocialSdk* component = self.Get()) component->InitCallback();
    });
}

void InitSocialSdk::InitCallback() {
    engine::Social& social = engine::Services::SocialSdk();
    if (social.IsInitialized())
        social.ActivateApp();
    else
        engine::Debug::LogWarning("The social SDK failed to initialise");
}
