/*
 * Reads the reporting settings from their file into one constant object that lasts for the rest of
 * the run.
 */
#include "analytics/reporting_settings.h"

#include "platform/app/log.h"
#include "platform/storage/config_file.h"

#include <vector>

constexpr auto ReportingSettings::Fields() {
    return engine::FieldList(engine::Field("AppKey", &ReportingSettings::AppKey),
                             engine::Field("adPlatform", &ReportingSettings::adPlatform),
                             engine::Field("mediationPlatform", &ReportingSettings::mediationPlatform));
}

const ReportingSettings& ReportingSettings::Get() {
    // The lambda runs once, on the first call; C++ makes other threads wait for it.
    static const ReportingSettings settings = [] {
        ReportingSettings read;
        std::vector<std::string> errors;
        if (!engine::ConfigFile::Read("reporting.json", read, errors)) {
            for (const std::string& line : errors) engine::Debug::LogError(line);
            // Drops whatever the read may have filled in before it failed.
            read = ReportingSettings{};
        }
        return read;
    }();
    return settings;
}
