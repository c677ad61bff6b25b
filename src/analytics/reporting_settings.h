#pragma once
// The reporting settings of "reporting.json": the attribution service's application key and the
// texts that name the ad-mediation platform in the reports.

#include <string>

struct ReportingSettings {
    std::string AppKey;
    /// Sent as "ad_platform" with each ad impression to analytics.
    std::string adPlatform;
    /// The short name of the mediation platform in the attribution records.
    std::string mediationPlatform;

    static constexpr auto Fields();

    /// The settings, read once on first use; a fault logs its line and leaves the texts empty.
    static const ReportingSettings& Get();
};
