// The desktop front end's text placement, sprite looks and glyph sets: plain code, no window.

#include "platform/desktop/glyph_set.h"
#include "platform/desktop/sprite_look.h"
#include "platform/desktop/ui_text_layout.h"
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Every character (a code point) is half its size wide, so widths are easy to reason about.
float HalfSizeWide(std::string_view text, const TextStyle& style) {
    return float(GlyphSet::Decode(text).size()) * style.size * 0.5f;
}

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout Lay(const std::string& markup, glm::vec2 box, TextAnchor alignment = TextAnchor::UpperLeft,
                   bool wrap = true, bool truncate = true) {
        TextStyle base;
        base.size = 20;
        lines = RichText::SplitLines(RichText::Parse(markup, base));
        TextLayoutInput input;
        input.lines = &lines;
        input.box = box;
        input.alignment = alignment;
        input.wrap = wrap;
        input.truncate = truncate;
        input.ascentRatio = 0.8f;
        input.emptyLineSize = 20;
        input.measure = HalfSizeWide;
        return TextLayout::Build(input);
    }
    /// The text of each line, the runs of one line joined (by their vertical place).
    static std::vector<std::string> LineTexts(const TextLayout& layout) {
        std::vector<std::string> texts;
        float lastY = -1e9f;
        for (const PlacedRun& run : layout.runs) {
            if (run.position.y > lastY + 1) {
                texts.emplace_back();
                lastY = run.position.y;
            }
            texts.back() += run.text;
        }
        return texts;
    }
    std::vector<std::vector<TextRun>> lines;
};

TEST_F(TextLayoutTest, WrapsAtSpacesBetweenCjkCharactersAndInsideLongWords) {
    struct Case {
        const char* markup;
        float width;
        std::vector<std::string> lines;
    };
    // A character is 10 wide.
    const std::vector<Case> cases = {
        {"Tap the card", 200, {"Tap the card"}},
        {"Tap the card", 75, {"Tap the", "card"}},
        {"Tap   the card", 45, {"Tap", "the", "card"}},  // no spaces at the start of a line
        {"Supermarket", 40, {"Supe", "rmar", "ket"}},
        {"カードをタップ", 35, {"カード", "をタッ", "プ"}},
        {"Day\nNight", 200, {"Day", "Night"}},
        {"Tap the card", 0, {"Tap the card"}},  // no width: nothing to wrap at
    };
    for (const Case& c : cases) EXPECT_EQ(LineTexts(Lay(c.markup, {c.width, 500})), c.lines) << c.markup;
    EXPECT_EQ(LineTexts(Lay("Tap the card", {75, 500}, TextAnchor::UpperLeft, false)),
              std::vector<std::string>{"Tap the card"})
        << "overflow";
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlockByTheAnchor) {
    // "ab" is 20 wide and one line is 23 high in a 100 x 100 box.
    struct Case {
        TextAnchor anchor;
        glm::vec2 position;
    };
    const float lineHeight = RichText::LineHeight(20);
    const float pad = (lineHeight - 20) * 0.5f;
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, pad}},
        {TextAnchor::MiddleCenter, {40, (100 - lineHeight) * 0.5f + pad}},
        {TextAnchor::LowerRight, {80, 100 - lineHeight + pad}},
    };
    for (const Case& c : cases) {
        const TextLayout layout = Lay("ab", {100, 100}, c.anchor);
        ASSERT_EQ(layout.runs.size(), 1u);
        EXPECT_NEAR(layout.runs[0].position.x, c.position.x, 1e-3f) << int(c.anchor);
        EXPECT_NEAR(layout.runs[0].position.y, c.position.y, 1e-3f) << int(c.anchor);
    }
}

TEST_F(TextLayoutTest, RunsOfDifferentSizesShareTheBaselineAndKeepTheirStyles) {
    const TextLayout layout = Lay("ab<size=40><b>CD</b></size>e", {500, 100});
    ASSERT_EQ(layout.runs.size(), 3u);
    const float baseline = layout.runs[0].position.y + 20 * 0.8f;
    EXPECT_NEAR(layout.runs[1].position.y + 40 * 0.8f, baseline, 1e-3f);
    EXPECT_NEAR(layout.runs[2].position.y + 20 * 0.8f, baseline, 1e-3f);
    EXPECT_TRUE(layout.runs[1].style.bold);
    EXPECT_FALSE(layout.runs[2].style.bold);
    EXPECT_NEAR(layout.runs[1].position.x, 20, 1e-3f);
    EXPECT_NEAR(layout.runs[2].position.x, 60, 1e-3f);
    // The caret goes after the last character.
    EXPECT_NEAR(layout.caretPosition.x, 70, 1e-3f);
}

TEST_F(TextLayoutTest, TruncatedTextsDropLinesBelowTheBoxButKeepTheFirst) {
    // Lines are 23 high: in a box 40 high the second line's middle (34.5) is inside, the
    // third's (57.5) is not.
    EXPECT_EQ(Lay("one\ntwo\nsix", {200, 40}).lineCount, 2);
    EXPECT_EQ(Lay("one\ntwo\nsix", {200, 40}, TextAnchor::UpperLeft, true, false).lineCount, 3);
    EXPECT_EQ(Lay("one\ntwo", {200, 5}).lineCount, 1);
}

TEST(SpriteLookTest, NamesChooseTheShapeAndTheGlyph) {
    struct Case {
        const char* name;
        SpriteShape shape;
        const char* glyph;
    };
    const Case cases[] = {
        {"", SpriteShape::Rectangle, ""},
        {"UISprite", SpriteShape::Rounded, ""},
        {"Background", SpriteShape::Rounded, ""},  // neither "back" nor "round"
        {"InputFieldBackground", SpriteShape::Rounded, ""},
        {"Knob", SpriteShape::Disc, ""},
        {"joystick_handle", SpriteShape::Disc, ""},
        {"icon_settings", SpriteShape::Rounded, "\u2699"},
        {"BtnClose", SpriteShape::Rounded, "\u2715"},
        {"CoinIcon", SpriteShape::Rounded, "$"},
        {"icon_truck", SpriteShape::Rounded, "T"},
    };
    for (const Case& c : cases) {
        const SpriteLook look = SpriteLook::Of(c.name);
        EXPECT_EQ(look.shape, c.shape) << c.name;
        EXPECT_EQ(look.glyph, c.glyph) << c.name;
    }
}

TEST(GlyphSetTest, HoldsTheGameTextsInFewRanges) {
    EXPECT_EQ(GlyphSet::Decode("a\xC3\xA9\xE6\x97\xA5"), (std::vector<char32_t>{U'a', U'\u00E9', U'\u65E5'}));
    EXPECT_EQ(GlyphSet::Decode("a\xFF\xE6\x97"), std::vector<char32_t>{U'a'})
        << "malformed bytes are skipped";

    GlyphSet set;
    set.AddText("abd\xF0\x9F\x98\x80");  // an emoji above U+FFFF
    EXPECT_EQ(set.Ranges(), (std::vector<std::uint16_t>{'a', 'b', 'd', 'd', 0}));

    const GlyphSet game = GlyphSet::ForGameTexts();
    for (char32_t c :
         GlyphSet::Decode("Tap the card カードをタップして受け取る 카드를 탭해서 받으세요 点击银行卡收款"))
        EXPECT_TRUE(game.Contains(c) || c == U' ') << std::hex << int(c);
    // Upper-cased labels: the capitals of accented letters and the Turkish dotted capital I.
    for (char32_t c : GlyphSet::Decode("\u00C9\u00C7\u0130\u00DC"))
        EXPECT_TRUE(game.Contains(c)) << std::hex << int(c);
    EXPECT_LT(game.Size(), 1500u);
}

}  // namespace
