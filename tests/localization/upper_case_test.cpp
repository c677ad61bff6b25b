// Upper-casing follows the current language's rules: whole case mapping, not byte by byte.

#include "localization/upper_case.h"

#include "localization/language_manager.h"
#include "support/game_fixture.h"

namespace {

// SetLanguage creates the manager on first use and afterwards only changes its languageType, so a
// table can run through many languages with one manager. A test that never calls it runs without
// one.
class UpperCaseTest : public testsupport::GameTest {
protected:
    void SetLanguage(LanguageType language) {
        if (!manager) {
            engine::BuildScope scope;
            manager = engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
        }
        manager->languageType = language;
    }
    LanguageManager* manager = nullptr;
};

struct Case {
    LanguageType language;
    std::string text;
    std::string expected;
};

// The result can have more letters than the input: ß becomes SS, so the six letters of "straße"
// turn into seven. Markup isn't spared either, since <size=40> comes out as <SIZE=40>.
TEST_F(UpperCaseTest, MapsByTheCurrentLanguage) {
    const Case cases[] = {
        {LanguageType::Turkish, "gereken seviye:", "GEREKEN SEVİYE:"},
        {LanguageType::Turkish, "ılık", "ILIK"},
        {LanguageType::English, "required level:", "REQUIRED LEVEL:"},
        {LanguageType::English, "gereken seviye:", "GEREKEN SEVIYE:"},  // dotless outside Turkish
        {LanguageType::German, "straße", "STRASSE"},
        {LanguageType::German, "größe", "GRÖSSE"},
        {LanguageType::Vietnamese, "cấp độ yêu cầu", "CẤP ĐỘ YÊU CẦU"},
        {LanguageType::French, "licence de produit élevée, çà", "LICENCE DE PRODUIT ÉLEVÉE, ÇÀ"},
        {LanguageType::Portuguese, "seção não", "SEÇÃO NÃO"},
        {LanguageType::Japanese, "必要なレベル", "必要なレベル"},
        {LanguageType::Chinese, "所需等级 abc", "所需等级 ABC"},
        {LanguageType::Korean, "필요 레벨", "필요 레벨"},
        {LanguageType::English, "<size=40>8 x 32 ft</size>", "<SIZE=40>8 X 32 FT</SIZE>"},
        {LanguageType::English, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetLanguage(c.language);
        EXPECT_EQ(ToUpperCase(c.text), c.expected);
    }
}

TEST_F(UpperCaseTest, WithoutALanguageManagerEnglishRulesApply) {
    EXPECT_EQ(ToUpperCase("seviye ß"), "SEVIYE SS");
}

TEST_F(UpperCaseTest, MalformedUtf8BecomesReplacementCharacters) {
    SetLanguage(LanguageType::English);
    // A lone continuation byte, an overlong "/" (two bad bytes) and a sequence cut off at the end.
    const std::string text = std::string("a\x80") + "b" + "\xC0\xAF" + "c\xC3";
    // This is U+FFFD in UTF-8. The text above is joined from pieces because a hex escape takes in
    // every hex digit that follows, so "\x80b" would be read as one oversized character. The log
    // counts one replacement for 80, two for C0 AF and one for the final C3.
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(ToUpperCase(text), "A" + fffd + "B" + fffd + fffd + "C" + fffd);
    EXPECT_TRUE(LogContains("4 malformed UTF-8"));
}

}  // namespace
