#pragma once
// The outward links of the settings panel, from "config/links.json": the privacy-policy and
// terms-of-use pages and the support and contact mail addresses.

#include <string>
#include <vector>

struct LinkSettings {
    /// The settings file under the assets' config folder.
    static constexpr const char* kFileName = "links.json";

    std::string privacyPolicy;
    std::string termsOfUse;
    std::string supportEmail;
    std::string contactEmail;

    static constexpr auto Fields();

    /// Reads the file (with its override) and checks it: the pages must be http(s) links the
    /// system accepts, the addresses letters, digits and "._%+-" around one "@". Each fault is
    /// one error line naming the file and the field; false then.
    static bool Load(LinkSettings& out, std::vector<std::string>& errors);
    /// The settings of this run, read on first use; a fault logs its lines and leaves every
    /// link empty, so nothing is opened.
    static const LinkSettings& Current();
};
