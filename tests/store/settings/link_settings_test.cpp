/*
 * Tests the link file at both levels: LinkSettings::Load on the shipped links, and the startup
 * load that refuses bad ones. Override writes a partial file into the overrides folder, and the
 * next load merges it over the shipped links. A single bad field must therefore give a single
 * error that names the file and the field.
 */
#include "store/settings/link_settings.h"
#include "content/assets.h"
#include "platform/storage/config_file.h"
#include "support/engine_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class LinkSettingsTest : public testsupport::EngineTest {
protected:
    // Links changed in the override of the data folder, merged over the shipped file.
    static void Override(const std::string& text) {
        const std::filesystem::path folder = engine::ConfigFile::OverridesDirectory();
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next load. Opening it truncates the file, so no earlier case lingers.
        std::ofstream(folder / LinkSettings::kFileName, std::ios::binary) << text;
    }
};

TEST_F(LinkSettingsTest, TheShippedLinksArePlaceholdersThatPassTheCheck) {
    LinkSettings links;
    std::vector<std::string> errors;
    ASSERT_TRUE(LinkSettings::Load(links, errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(links.privacyPolicy, "https://example.org/privacy");
    EXPECT_EQ(links.termsOfUse, "https://example.org/terms");
    EXPECT_EQ(links.supportEmail, "support@example.org");
    EXPECT_EQ(links.contactEmail, "contact@example.org");
}

TEST_F(LinkSettingsTest, ABadLinkStopsTheStartNamingItsField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Page links need a web scheme and no spaces. Mail fields take a bare address with one @ and
    // text before it, so a "?cc=" tail that would add a recipient is refused.
    for (const Case& c : {
             Case{R"({"privacyPolicy": "mailto:a@b.org"})", "privacyPolicy"},
             Case{R"({"termsOfUse": "https://example.org/terms of use"})", "termsOfUse"},
             Case{R"({"termsOfUse": "ftp://example.org"})", "termsOfUse"},
             Case{R"({"supportEmail": "support@example.org?cc=x@y.org"})", "supportEmail"},
             Case{R"({"supportEmail": "support"})", "supportEmail"},
             Case{R"({"contactEmail": "a@b@c.org"})", "contactEmail"},
             Case{R"({"contactEmail": "@example.org"})", "contactEmail"},
             Case{R"({"contactEmail": ""})", "contactEmail"},
         }) {
        SCOPED_TRACE(c.json);
        Override(c.json);
        std::vector<std::string> errors;
        EXPECT_FALSE(content::LoadStartupAssets(errors));
        // An assertion that stops the test, because errors[0] is read right after it.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("links.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::string("field '") + c.field + "'"), std::string::npos) << errors[0];
    }
    // The accepted counterpart: dots, plus, underscore, percent, digits and hyphens are all
    // allowed in an address.
    Override(R"({"supportEmail": "help.desk+game_1%x@mail-example.org"})");
    std::vector<std::string> errors;
    EXPECT_TRUE(content::LoadStartupAssets(errors));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
