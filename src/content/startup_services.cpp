/*
 * Assembles one object that carries the ad manager and the reporting components, with the ad
 * notice's canvas as its child. Settings read from ads.json go to the manager, and the components
 * that need each other are linked by pointer while they are added. The order of adding matters, as
 * the ad manager must be first.
 */
#include "content/startup_services.h"

#include "ads/ads_settings.h"
#include "ads/my_ads_manager.h"
#include "analytics/analytics_service.h"
#include "analytics/attribution_events_manager.h"
#include "analytics/init_social_sdk.h"
#include "analytics/my_remote_config.h"
#include "analytics/push_notifications.h"
#include "analytics/reporting_settings.h"
#include "content/hud_widgets.h"
#include "content/ui_effects.h"
#include "platform/storage/config_file.h"
#include "platform/ui/ui.h"

#include <string>
#include <vector>

namespace content {
namespace {

// The dimmed full-screen notice, hidden until an app-open ad is on its way.
engine::GameObject* BuildAdNotice(engine::GameObject& services) {
    using namespace engine;
    Canvas* canvas = Canvas::Create("AdCanvas", kAdNoticeSortingOrder);
    // As a child of the services object the notice shares its lifetime, and goes with a second
    // copy when that is removed.
    canvas->GetGameObject().GetTransform().SetParent(&services.GetTransform(), false);
    RectTransform& root = canvas->GetRectTransform();

    RectTransform* panel = RectTransform::Create("AD_Panel", root);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    // Left catching pointers, so the screens under the notice can't be pressed while it shows.
    Panel(*panel, {0, 0, 0, 0.75f});
    Text* notice =
        Label("Notice", *panel, {0.5f, 0.5f}, {0, 0}, {1400, 160}, 64, "An ad will start in a moment");
    Translate(*notice, "Key_Ad_Notice");
    content::AddSpinner(*panel, {0.5f, 0.5f}, {0, -150}, 90);
    // Hidden once its text and spinner are in place; the returned object is what the ad manager
    // gets as AD_Panel.
    panel->GetGameObject().SetActive(false);
    return &panel->GetGameObject();
}

}  // namespace

engine::GameObject* BuildServicesObject() {
    using namespace engine;
    GameObject* services = GameObject::Create("Services");
    // The ad manager comes first: a second copy of this object (the scene loaded again) removes
    // itself from the manager's start, before any other service on it starts.
    auto* ads = services->AddComponent<MyAdsManager>();
    AdsSettings settings;
    std::vector<std::string> errors;
    // A failed read is logged and doesn't stop the build: the manager then keeps the values it was
    // created with.
    if (engine::ConfigFile::Read("ads.json", settings, errors))
        ApplyAdsSettings(settings, *ads);
    else
        for (const std::string& line : errors) engine::Debug::LogError(line);
    ads->AD_Panel = BuildAdNotice(*services);

    // Kept in a variable because the remote configuration below needs a pointer to it.
    auto* analytics = services->AddComponent<AnalyticsService>();
    services->AddComponent<InitSocialSdk>();
    auto* attribution = services->AddComponent<AttributionEventsManager>();
    attribution->AppKey = ReportingSettings::Get().AppKey;
    auto* remote = services->AddComponent<MyRemoteConfig>();
    remote->analyticsService = analytics;
    remote->pushNotifications = services->AddComponent<PushNotifications>();
    return services;
}

}  // namespace content
