/*
 * Reads the outward links, checks each one and keeps the outcome for the engine context. Load
 * works on a local copy and hands it over only when every check passes. Current calls Load on
 * first use, logs its error lines and stores either the links or an empty set, so a failed read is
 * not tried again in that context.
 */
#include "store/settings/link_settings.h"

#include "platform/app/application.h"
#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/storage/config_file.h"

#include <algorithm>
#include <optional>
#include <string_view>

// The return type is deduced, so this definition has to stand before the first code that uses the
// table.
constexpr auto LinkSettings::Fields() {
    return engine::FieldList(engine::Field("privacyPolicy", &LinkSettings::privacyPolicy),
                             engine::Field("termsOfUse", &LinkSettings::termsOfUse),
                             engine::Field("supportEmail", &LinkSettings::supportEmail),
                             engine::Field("contactEmail", &LinkSettings::contactEmail));
}

namespace {

// The prefix is tested as well as the system's answer, so a link with another scheme, such as
// mailto:, is refused even if the system could open it.
bool IsPage(std::string_view link) {
    const bool web = link.starts_with("https://") || link.starts_with("http://");
    return web && engine::Application::IsOpenableURL(link);
}

bool IsMailAddress(std::string_view address) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("._%+-@").find(c) != std::string_view::npos;
    };
    const std::size_t at = address.find('@');
    // Both sides of the "@" need at least one character: "a@b" passes, while "@b", "a@" and
    // "a@b@c" fail.
    return at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos &&
           std::all_of(address.begin(), address.end(), allowed);
}

// The settings of one engine context, read on first use.
struct LinkSettingsSlot {
    std::optional<LinkSettings> settings;
};

}  // namespace

bool LinkSettings::Load(LinkSettings& out, std::vector<std::string>& errors) {
    LinkSettings read;
    if (!engine::ConfigFile::Read(kFileName, read, errors)) return false;
    const std::string file = engine::AssetPath(std::string("config/") + kFileName);
    // The caller's list may already hold lines, so the checks are judged by whether it grows from
    // here, not by whether it is empty.
    const std::size_t before = errors.size();
    auto check = [&](const char* field, const std::string& value, bool good, const char* expected) {
        if (!good)
            errors.push_back(engine::DataAssetError(file, {}, field, "'" + value + "' is not " + expected));
    };
    check("privacyPolicy", read.privacyPolicy, IsPage(read.privacyPolicy), "an http(s) page");
    check("termsOfUse", read.termsOfUse, IsPage(read.termsOfUse), "an http(s) page");
    check("supportEmail", read.supportEmail, IsMailAddress(read.supportEmail), "a mail address");
    check("contactEmail", read.contactEmail, IsMailAddress(read.contactEmail), "a mail address");
    if (errors.size() != before) return false;
    out = std::move(read);
    return true;
}

const LinkSettings& LinkSettings::Current() {
    std::optional<LinkSettings>& slot = engine::Ctx().Module<LinkSettingsSlot>().settings;
    if (!slot) {
        std::vector<std::string> errors;
        LinkSettings read;
        if (!Load(read, errors)) {
            for (const std::string& line : errors) engine::Debug::LogError(line);
            // One bad field empties all four links, the good ones included.
            read = LinkSettings{};
        }
        slot = std::move(read);
    }
    return *slot;
}
