// The game's reports on the main thread with every service on and the report writer running:
// a game event, and each of the two calls of one ad impression. Goal: at most 5 µs each.

#include "analytics/analytics_service.h"
#include "analytics/attribution_events_manager.h"
#include "analytics/log_events.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/services/services.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// A context whose analytics, social and attribution services are all up.
void WithServicesOn(benchmark::State& state, const std::function<void(double)>& report) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brevant_log_events_bench";
    std::filesystem::remove_all(folder);
    setenv("BREVANT_DATA_DIR", folder.c_str(), 1);
    {
        engine::ScopedContext context;
        engine::GameObject* object = engine::GameObject::Create("Services");
        object->AddComponent<AnalyticsService>()->InitializeAnalytics();
        object->AddComponent<AttributionEventsManager>()->AppKey = "bench-key";
        engine::Services::SocialSdk().Initialize({});
        for (int i = 0; i < 30; ++i) engine::FrameLoop::RunFrame(0.1);
        if (!engine::Services::SocialSdk().IsInitialized() ||
            !AttributionEventsManager::Attributes_Initialized) {
            state.SkipWithError("the services did not start");
            return;
        }
        double revenue = 0.0025;
        for (auto _ : state) {
            report(revenue);
            revenue += 1e-7;
        }
    }
    LogEvents::ResetForTests();
    std::filesystem::remove_all(folder);
}

void BM_LevelEvent(benchmark::State& state) {
    WithServicesOn(state, [](double) {
        LogEvents::Instance().Event("store_level_updated_7", "store_level_updated_7", "completed");
    });
}
BENCHMARK(BM_LevelEvent)->Unit(benchmark::kMicrosecond);

void BM_ImpressionToAnalyticsAndSocial(benchmark::State& state) {
    WithServicesOn(state, [](double revenue) {
        LogEvents::Instance().AdInfoEvent(revenue, "Northwind Ads", "sim-banner-4f1c", "BANNER");
    });
}
BENCHMARK(BM_ImpressionToAnalyticsAndSocial)->Unit(benchmark::kMicrosecond);

void BM_ImpressionToAttribution(benchmark::State& state) {
    WithServicesOn(state, [](double revenue) {
        LogEvents::Instance().AdInfoEvent(revenue, "Northwind Ads", "sim-banner-4f1c", "BANNER", 5);
    });
}
BENCHMARK(BM_ImpressionToAttribution)->Unit(benchmark::kMicrosecond);

}  // namespace
