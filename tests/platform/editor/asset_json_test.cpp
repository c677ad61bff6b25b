// Asset JSON: rewriting an unchanged asset gives its bytes.

#include "platform/editor/asset_json.h"

#include "localization/language_config.h"
#include "platform/storage/data_asset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Both sides are raw bytes: the binary read keeps line endings as they are on disk, so a changed
// key order, number format or final line break fails the comparison.
TEST(AssetJson, RewritingTheShippedTranslationTableGivesItsBytes) {
    const std::string path = engine::AssetPath(LanguageConfigList::kAssetPath);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream shipped;
    shipped << file.rdbuf();
    LanguageConfigList table;
    std::string error;
    ASSERT_TRUE(engine::FromJsonOverwrite(shipped.str(), table, &error)) << error;
    EXPECT_EQ(engine::ToAssetJson(table), shipped.str());
}

// ordered_json keeps insertion order, so "b" stays ahead of "a". The three UTF-8 bytes pass
// through unescaped, while the line break becomes \n.
TEST(AssetJson, LayoutIsTwoSpacesUtf8AsIsAndAFinalLineBreak) {
    nlohmann::ordered_json tree = {{"b", "\xE4\xB8\xAD\n"}, {"a", nlohmann::ordered_json::array()}};
    EXPECT_EQ(engine::AssetJsonText(tree), "{\n  \"b\": \"\xE4\xB8\xAD\\n\",\n  \"a\": []\n}\n");
}

}  // namespace
