// Interface texts drawn by the desktop front end: every character of the game's texts in
// Latin and CJK languages has its own glyph (none is drawn as the missing-glyph mark), and
// rich-text runs keep their colour, weight and size.

#include "render_fixture.h"

#include "localization/language_config.h"
#include "localization/language_type.h"
#include "platform/desktop/glyph_set.h"

#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::RenderTest;

class TextRenderTest : public RenderTest {
protected:
    static constexpr int kCell = 56;
    static constexpr int kColumns = kWidth / kCell;

    Text* MakeText(const std::string& content, glm::vec2 position, glm::vec2 size, int fontSize,
                   TextAnchor alignment = TextAnchor::MiddleCenter) {
        auto* text = MakeRect("Text", canvas->GetRectTransform(), position, size)
                         ->GetGameObject()
                         .AddComponent<Text>();
        text->text = content;
        text->fontSize = fontSize;
        text->alignment = alignment;
        text->color = {1, 1, 1, 1};
        return text;
    }
    /// A character alone in grid cell `index` (from the top-left).
    void MakeCell(int index, const std::string& character) {
        const glm::vec2 position(float(index % kColumns * kCell),
                                 float(kHeight - (index / kColumns + 1) * kCell));
        MakeText(character, position, {kCell, kCell}, 40);
    }
    /// The red channel of a cell, row by row.
    static std::vector<int> CellPixels(const Texture2D& frame, int index) {
        std::vector<int> pixels;
        const int x0 = index % kColumns * kCell, y0 = kHeight - (index / kColumns + 1) * kCell;
        for (int y = y0; y < y0 + kCell; ++y)
            for (int x = x0; x < x0 + kCell; ++x) pixels.push_back(Pixel(frame, x, y).x);
        return pixels;
    }
    static int Difference(const std::vector<int>& a, const std::vector<int>& b) {
        int sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
        return sum;
    }
    static int Ink(const std::vector<int>& cell) {
        int ink = 0;
        for (int v : cell) ink += v > 128 ? 1 : 0;
        return ink;
    }

    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
        canvas = MakePixelCanvas();
    }

    Canvas* canvas = nullptr;
};

// Encodes one code point as UTF-8.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

TEST_F(TextRenderTest, HudTextsHaveEveryGlyphInLatinAndCjkLanguages) {
    std::vector<std::string> errors;
    const LanguageConfigList* table = LanguageConfigList::Load(errors);
    ASSERT_NE(table, nullptr);
    const LanguageConfig* row = nullptr;
    for (const LanguageConfig& r : table->languages)
        if (r.Keys == "Key_Delivery_Arrived") row = &r;
    ASSERT_NE(row, nullptr);

    struct Case {
        LanguageType language;
        CjkFace face;
    };
    const Case cases[] = {{LanguageType::English, CjkFace::Japanese},
                          {LanguageType::Vietnamese, CjkFace::Japanese},
                          {LanguageType::Japanese, CjkFace::Japanese},
                          {LanguageType::Korean, CjkFace::Korean},
                          {LanguageType::Chinese, CjkFace::SimplifiedChinese}};
    for (const Case& c : cases) {
        const std::string& hud = *row->Text(static_cast<int>(c.language));
        SCOPED_TRACE(hud);
        app->Renderer().SetCjkFace(c.face);
        const FontAtlas& fonts = app->Renderer().Fonts();
        ASSERT_EQ(fonts.Face(), c.face);

        // One cell per character, then two characters no font has: both must come out as the
        // missing-glyph mark, which no character of the text may look like.
        std::vector<char32_t> characters;
        for (char32_t ch : GlyphSet::Decode(hud))
            if (ch != U' ') characters.push_back(ch);
        ASSERT_LT(characters.size() + 2, std::size_t(kColumns * (kHeight / kCell - 1)));
        for (std::size_t i = 0; i < characters.size(); ++i) MakeCell(int(i), Utf8(characters[i]));
        const int missing = int(characters.size()), missingToo = missing + 1;
        MakeCell(missing, Utf8(0xE000));
        MakeCell(missingToo, Utf8(0xE001));
        // The whole line along the bottom, as the HUD shows it.
        Text* line = MakeText(hud, {0, 0}, {kWidth, 48}, 32);

        const auto frame = DrawFrame();
        const std::vector<int> mark = CellPixels(*frame, missing);
        ASSERT_GT(Ink(mark), 20) << "the missing-glyph mark draws something";
        ASSERT_EQ(Difference(mark, CellPixels(*frame, missingToo)), 0) << "missing glyphs all look the same";
        for (std::size_t i = 0; i < characters.size(); ++i) {
            EXPECT_TRUE(fonts.HasGlyph(characters[i])) << "U+" << std::hex << int(characters[i]);
            const std::vector<int> cell = CellPixels(*frame, int(i));
            EXPECT_GT(Ink(cell), 8) << "U+" << std::hex << int(characters[i]) << " draws";
            EXPECT_GT(Difference(cell, mark), 255 * 20)
                << "U+" << std::hex << int(characters[i]) << " is a box";
        }
        EXPECT_GT(CountNear(*frame, {255, 255, 255, 255}, 0, 0, kWidth, 48, 60), 100) << "the HUD line";

        // The next language starts from an empty canvas.
        for (const Transform* child : std::vector<Transform*>(canvas->GetTransform().Children()))
            Destroy(&child->GetGameObject());
        (void)line;
        StepFrames(1);
    }
    // The atlas holds the game's texts, not whole CJK ranges.
    EXPECT_LT(app->Renderer().Fonts().Glyphs().Size(), 1500u);
}

TEST_F(TextRenderTest, TheCjkFaceFollowsTheLanguageBeforeEachFrame) {
    std::optional<CjkFace> wanted;
    app->Renderer().SetCjkFaceSource([&] { return wanted; });
    DrawFrame();
    EXPECT_EQ(app->Renderer().Fonts().Face(), CjkFace::Japanese) << "no language yet: the face stays";
    wanted = CjkFace::Korean;
    DrawFrame();
    EXPECT_EQ(app->Renderer().Fonts().Face(), CjkFace::Korean);
    // The same character in another face is another drawing (regional shapes).
    MakeCell(0, "\u9AA8");  // bone: drawn differently in Japanese and Chinese
    const std::vector<int> korean = CellPixels(*DrawFrame(), 0);
    wanted = CjkFace::SimplifiedChinese;
    const std::vector<int> chinese = CellPixels(*DrawFrame(), 0);
    EXPECT_EQ(app->Renderer().Fonts().Face(), CjkFace::SimplifiedChinese);
    EXPECT_GT(Difference(korean, chinese), 0);
}

TEST_F(TextRenderTest, TheLanguagesCharactersAreBakedBeforeItsTextsShow) {
    GlyphSet korean, french;
    korean.AddText("\uC0C1\uC810");  // "store"
    french.AddText("\u00C9picerie");
    const GlyphSet* wanted = nullptr;
    app->Renderer().SetLanguageGlyphsSource([&] { return wanted; });
    DrawFrame();
    EXPECT_FALSE(app->Renderer().Fonts().HasGlyph(U'\uC0C1')) << "no language yet";

    // No text shows them yet: the language alone brings its characters into the atlas.
    wanted = &korean;
    DrawFrame();
    EXPECT_TRUE(app->Renderer().Fonts().HasGlyph(U'\uC0C1'));
    EXPECT_TRUE(app->Renderer().Fonts().HasGlyph(U'\uC810', true));
    wanted = &french;
    DrawFrame();
    EXPECT_TRUE(app->Renderer().Fonts().HasGlyph(U'\u00C9'));
    EXPECT_TRUE(app->Renderer().Fonts().HasGlyph(U'\uC0C1')) << "what was baked stays";
}

TEST_F(TextRenderTest, ACharacterOutsideTheGameTextsIsBakedWhenItFirstShows) {
    // A store name the player typed, with a character no authored text has.
    const char32_t dragon = 0x9F8D;
    ASSERT_FALSE(app->Renderer().Fonts().HasGlyph(dragon));
    MakeCell(0, Utf8(dragon));
    MakeCell(1, Utf8(0xE000));
    DrawFrame();
    EXPECT_TRUE(app->Renderer().Fonts().HasGlyph(dragon));
    const auto frame = DrawFrame();
    EXPECT_GT(Difference(CellPixels(*frame, 0), CellPixels(*frame, 1)), 255 * 20);
}

// Where the CJK collections are looked for: a missing file says so in the log once it is read.
class CjkFontReadingTest : public TextRenderTest {
protected:
    void ConfigureApp(DesktopOptions& options) override {
        options.fonts.cjkRegular = "/nonexistent/cjk-regular.ttc";
        options.fonts.cjkBold = "/nonexistent/cjk-bold.ttc";
    }
};

TEST_F(CjkFontReadingTest, TheCjkFontsAreReadOnlyForCharactersTheLatinFaceLacks) {
    // Latin texts, accents and the drawer's own symbols come from DejaVu alone.
    MakeCell(0, "A");
    MakeCell(1, "\u00E9\u0130\u20AB");
    MakeText("<b>Ma\u011Faza</b> \u00C7", {0, 0}, {kWidth, 48}, 32);
    DrawFrame();
    EXPECT_FALSE(LogContains("cjk-regular")) << "a Latin screen never opens the CJK collections";
    EXPECT_FALSE(LogContains("cjk-bold"));
    EXPECT_TRUE(app->Renderer().Fonts().HasGlyph(U'\u011F', true));

    MakeCell(2, "\u65E5");
    DrawFrame();
    EXPECT_TRUE(LogContains("cjk-regular")) << "a CJK character makes the atlas look for them";
    EXPECT_FALSE(app->Renderer().Fonts().HasGlyph(U'\u65E5')) << "no file: the missing-glyph mark stands in";
    EXPECT_TRUE(app->Renderer().Fonts().HasGlyph(U'\u00E9')) << "the Latin glyphs stay";
}

TEST_F(TextRenderTest, RichTextRunsKeepTheirColourWeightAndSize) {
    // Pairs of texts side by side, the second styled by a tag; what each tag changes is counted.
    const glm::ivec4 white(255, 255, 255, 255), red(255, 0, 0, 255);
    MakeText("Shop", {0, 200}, {300, 80}, 40);
    MakeText("<b>Shop</b>", {320, 200}, {300, 80}, 40);
    MakeText("Shop", {0, 100}, {300, 80}, 20);
    MakeText("<size=40>Shop</size>", {320, 100}, {300, 80}, 20);
    MakeText("Shop <color=#FF0000>Open</color>", {0, 0}, {600, 80}, 40, TextAnchor::MiddleLeft);
    const auto frame = DrawFrame();
    const int plain = CountNear(*frame, white, 0, 200, 300, 280, 40);
    const int bold = CountNear(*frame, white, 320, 200, 620, 280, 40);
    EXPECT_GT(bold, plain * 5 / 4) << "bold is heavier";
    const int small = CountNear(*frame, white, 0, 100, 300, 180, 40);
    const int big = CountNear(*frame, white, 320, 100, 620, 180, 40);
    EXPECT_GT(big, small * 2) << "size 40 over size 20";
    // "Shop " in white on the left, "Open" in red after it.
    EXPECT_GT(CountNear(*frame, white, 0, 0, 90, 80, 40), 100);
    EXPECT_EQ(CountNear(*frame, red, 0, 0, 90, 80, 60), 0);
    EXPECT_GT(CountNear(*frame, red, 90, 0, 300, 80, 60), 100);
}

}  // namespace
