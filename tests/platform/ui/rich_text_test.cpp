// Rich-text markup: styles of runs, nesting, and tags kept as plain text when they are not
// well formed.

#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "ui_test_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::RichText;
using engine::TextRun;
using engine::TextStyle;

// A run written compactly: text and its style letters (b bold, i italic), size and colour.
struct ExpectedRun {
    std::string text;
    std::string flags;
    // Size and colour default to the base style of the parse test. That test sets the base colour
    // but leaves the size at TextStyle's own default, so the 14 here has to match it.
    float size = 14;
    glm::vec4 color{1, 1, 1, 1};
};

// Looks for each letter anywhere in the flags, so their order is free: "bi" sets both styles and
// "" sets neither.
TextRun Make(const ExpectedRun& r) {
    TextStyle style;
    style.bold = r.flags.find('b') != std::string::npos;
    style.italic = r.flags.find('i') != std::string::npos;
    style.size = r.size;
    style.color = r.color;
    return {r.text, style};
}

struct ParseCase {
    const char* input;
    std::vector<ExpectedRun> runs;
};

const glm::vec4 kWhite{1, 1, 1, 1};
// 0x32 is 50, so red is 50 / 255, about 0.196; alpha is 1 because #32FF00 has no alpha digits.
// Keep it above kCases, which copies it during initialisation.
const glm::vec4 kGreenish{0x32 / 255.0f, 1, 0, 1};

// Runs stand in text order, and adjacent tags leave no empty run between them. A tag kept as text
// merges with its neighbours of the same style, so the unknown u tags give one run. In the
// out-of-order case the closing b arrives while italic is innermost and becomes text, then italic
// closes, and the opening b is left without a partner.
const ParseCase kCases[] = {
    {"plain text", {{"plain text", ""}}},
    {"<b>bold</b> after", {{"bold", "b"}, {" after", ""}}},
    {"<i>a<b>b</b></i>c", {{"a", "i"}, {"b", "bi"}, {"c", ""}}},
    {"x <color=#32FF00>+$ 1.00</color>", {{"x ", ""}, {"+$ 1.00", "", 14, kGreenish}}},
    {"<color=#FF000080>half</color>", {{"half", "", 14, {1, 0, 0, 128 / 255.0f}}}},
    {"<color=yellow>$</color>", {{"$", "", 14, {1, 1, 0, 1}}}},
    {"<color=\"red\">q</color>", {{"q", "", 14, {1, 0, 0, 1}}}},
    {"A\r\n<size=40>B</size>   <size=60>07</size>",
     {{"A\r\n", ""}, {"B", "", 40}, {"   ", ""}, {"07", "", 60}}},
    {"<color=red>r<size=20><b>s</b></size></color>",
     {{"r", "", 14, {1, 0, 0, 1}}, {"s", "b", 20, {1, 0, 0, 1}}}},
    // Unknown, malformed, unclosed and stray tags stay as they are.
    {"a<u>b</u>", {{"a<u>b</u>", ""}}},
    {"<b>never closed", {{"<b>never closed", ""}}},
    {"stray</b> close", {{"stray</b> close", ""}}},
    {"<color=nope>x</color>", {{"<color=nope>x</color>", ""}}},
    {"<color=#12345>x</color>", {{"<color=#12345>x</color>", ""}}},
    {"<size=big>x</size>", {{"<size=big>x</size>", ""}}},
    {"<b=1>x</b>", {{"<b=1>x</b>", ""}}},
    {"1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", ""}}},
    {"<<b>x</b>", {{"<", ""}, {"x", "b"}}},
    // Closed out of order: only the pair that nests counts.
    {"<b><i>x</b></i>", {{"<b>", ""}, {"x</b>", "i"}}},
};

TEST(RichTextTest, ParsesTagsIntoStyledRuns) {
    TextStyle base;
    base.color = kWhite;
    for (const ParseCase& c : kCases) {
        SCOPED_TRACE(c.input);
        std::vector<TextRun> expected;
        for (const ExpectedRun& r : c.runs) expected.push_back(Make(r));
        const std::vector<TextRun> runs = RichText::Parse(c.input, base);
        // Ends the test on a count mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(runs.size(), expected.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, expected[i].text) << "run " << i;
            EXPECT_EQ(runs[i].style.bold, expected[i].style.bold) << "run " << i;
            EXPECT_EQ(runs[i].style.italic, expected[i].style.italic) << "run " << i;
            EXPECT_FLOAT_EQ(runs[i].style.size, expected[i].style.size) << "run " << i;
            // Hex channels are bytes divided by 255, so they are compared with a tolerance for
            // rounding.
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(runs[i].style.color[k], expected[i].style.color[k], 1e-6) << "run " << i;
        }
    }
}

TEST(RichTextTest, SplitsLinesAtEveryKindOfBreak) {
    // The \r\n pair counts as one break, beside the \n inside the bold part and the lone \r, which
    // gives the four lines a, bc, d and e. Counting the pair twice would give five.
    const auto lines = RichText::SplitLines(RichText::Parse("a\r\nb<b>c\nd</b>\re", TextStyle{}));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].size(), 1u);
    EXPECT_EQ(lines[0][0].text, "a");
    ASSERT_EQ(lines[1].size(), 2u);
    EXPECT_EQ(lines[1][1].text, "c");
    EXPECT_TRUE(lines[1][1].style.bold);
    EXPECT_EQ(lines[2][0].text, "d");
    EXPECT_EQ(lines[3][0].text, "e");
    EXPECT_FALSE(lines[3][0].style.bold);
}

class TextSizeTest : public testsupport::UiTest {};

TEST_F(TextSizeTest, PreferredSizeFollowsTheWidestLineAndTheSizes) {
    auto* text = engine::RectTransform::Create("Label", Root())->GetGameObject().AddComponent<engine::Text>();
    text->fontSize = 20;
    text->text = "abcd";
    const float plain = text->PreferredWidth();
    // Guards the doubling check below, which a width of zero would pass.
    EXPECT_GT(plain, 0);
    text->text = "<size=40>abcd</size>";
    EXPECT_NEAR(text->PreferredWidth(), 2 * plain, 0.01f);
    text->text = "ab\nabcd\nabc";
    // The middle line is the widest and equals the plain text, so neither the last line nor a sum
    // over lines decides the width.
    EXPECT_NEAR(text->PreferredWidth(), plain, 0.01f);
    EXPECT_NEAR(text->PreferredHeight(), 3 * RichText::LineHeight(20), 0.01f);
    text->supportRichText = false;
    text->text = "<b>x</b>";
    // With markup on, the first run would be just x.
    EXPECT_EQ(text->Runs().front().text, "<b>x</b>");
    // Square CJK glyphs are wider than Latin ones.
    text->text = "\xe6\x97\xa5\xe6\x9c\xac";  // two CJK characters
    const float cjk = text->PreferredWidth();
    text->text = "ab";
    EXPECT_GT(cjk, text->PreferredWidth());
}

}  // namespace
