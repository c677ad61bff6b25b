// Reading input scripts: what each command reads as, and the one message for a line that can't
// be read, naming the file, the line number and the line.

#include "platform/input/input_script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::InputScript;
using engine::KeyCode;
using Verb = engine::InputScriptLine::Verb;
using Place = engine::InputScriptLine::Place;

// Each row lists every field of the parsed line, including those its command does not use. Those
// must keep their defaults: Place::Point, zero amount and seconds, KeyCode::None and an empty
// name.
TEST(InputScriptTest, ReadsEachCommand) {
    struct Case {
        const char* text;
        Verb verb;
        Place place;
        glm::vec2 amount;
        double seconds;
        KeyCode key;
        const char* name;
    };
    // The rows also fix the finer rules. Both spellings, centre and center, give Place::Centre. A
    // drag look without a time takes 0.25 seconds. Outer spaces are dropped but inner ones stay,
    // so "type  12.50  and more" yields "12.50  and more". Case tells "key down W", an action and
    // a key, from "key Down 0.5", where Down is the key itself.
    const Case cases[] = {
        {"wait 2.5", Verb::Wait, Place::Point, {0, 0}, 2.5, KeyCode::None, ""},
        {"wait 0", Verb::Wait, Place::Point, {0, 0}, 0, KeyCode::None, ""},
        {"tap 960 540", Verb::Tap, Place::Point, {960, 540}, 0, KeyCode::None, ""},
        {"tap centre", Verb::Tap, Place::Centre, {0, 0}, 0, KeyCode::None, ""},
        {"tap GameSpeedBtn", Verb::Tap, Place::Element, {0, 0}, 0, KeyCode::None, "GameSpeedBtn"},
        {"tap  Main Camera ", Verb::Tap, Place::Element, {0, 0}, 0, KeyCode::None, "Main Camera"},
        {"press center", Verb::Press, Place::Centre, {0, 0}, 0, KeyCode::None, ""},
        {"drag look -120 40", Verb::DragLook, Place::Point, {-120, 40}, 0.25, KeyCode::None, ""},
        {"drag look 10 0 1", Verb::DragLook, Place::Point, {10, 0}, 1, KeyCode::None, ""},
        {"drag stick 0 1 2", Verb::DragStick, Place::Point, {0, 1}, 2, KeyCode::None, ""},
        {"key down W", Verb::KeyDown, Place::Point, {0, 0}, 0, KeyCode::W, ""},
        {"key up LeftShift", Verb::KeyUp, Place::Point, {0, 0}, 0, KeyCode::LeftShift, ""},
        {"key Down 0.5", Verb::KeyHold, Place::Point, {0, 0}, 0.5, KeyCode::Down, ""},
        {"type  12.50  and more", Verb::Type, Place::Point, {0, 0}, 0, KeyCode::None, "12.50  and more"},
        {"look-at CashCounter", Verb::LookAt, Place::Point, {0, 0}, 0, KeyCode::None, "CashCounter"},
        {"background 2", Verb::Background, Place::Point, {0, 0}, 2, KeyCode::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const std::optional<InputScript> script = InputScript::Parse(c.text, "case.txt", error);
        ASSERT_TRUE(script) << error;
        // Must stop the test on failure, since lines[0] is read next.
        ASSERT_EQ(script->lines.size(), 1u);
        const engine::InputScriptLine& line = script->lines[0];
        EXPECT_EQ(line.verb, c.verb);
        EXPECT_EQ(line.place, c.place);
        EXPECT_EQ(line.amount, c.amount);
        EXPECT_DOUBLE_EQ(line.seconds, c.seconds);
        EXPECT_EQ(line.key, c.key);
        EXPECT_EQ(line.name, c.name);
    }
}

TEST(InputScriptTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    std::string error;
    const auto script = InputScript::Parse(
        "# warm up\r\n\n  wait 1\r\n\t# a tap\npress 10 20\nhold 2\nrelease\n", "demo.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->file, "demo.txt");
    ASSERT_EQ(script->lines.size(), 4u);
    EXPECT_EQ(script->lines[0].number, 3);
    EXPECT_EQ(script->lines[0].text, "wait 1");
    EXPECT_EQ(script->lines[1].number, 5);
    EXPECT_EQ(script->lines[3].number, 7);
    EXPECT_EQ(script->lines[3].verb, Verb::Release);
}

TEST(InputScriptTest, ALineItCannotReadIsNamedWithItsFileAndNumber) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Some rows differ from an accepted form by one detail. "tap 100" starts with a number, so it
    // is read as coordinates and not as an element's name. "wait 0" is fine, but a drag of 0
    // seconds is refused. A stick drag has no default time, unlike a look drag, and its parts may
    // not pass 1. Key names are case-sensitive, so 'w' is unknown. "hold 1" and "release" fail
    // because no press comes before them.
    const Case cases[] = {
        {"jump", "unknown command 'jump'"},
        {"screenshot", "unknown command 'screenshot'"},
        {"wait", "needs a number of seconds"},
        {"wait -1", "needs a number of seconds"},
        {"wait 1s", "needs a number of seconds"},
        {"wait 1 2", "needs a number of seconds"},
        {"tap", "needs X Y, an element's name or centre"},
        {"tap 100", "needs two numbers X Y"},
        {"tap 100 y", "needs two numbers X Y"},
        {"tap 1 2 3", "needs two numbers X Y"},
        {"hold 1", "nothing is pressed (press first)"},
        {"release", "nothing is pressed (press first)"},
        {"drag", "needs look or stick, then DX DY"},
        {"drag mouse 1 2", "needs look or stick, then DX DY"},
        {"drag look 1 x", "needs two numbers DX DY"},
        {"drag look 1 2 0", "takes DX DY in pixels and an optional positive number of seconds"},
        {"drag stick 0 1", "takes DX DY and a positive number of seconds"},
        {"drag stick 0 2 1", "DX and DY are fractions of the stick's radius, -1 to 1"},
        {"key down F11", "unknown key 'F11'"},
        {"key w 1", "unknown key 'w'"},
        {"key W", "needs down K, up K, or K and a number of seconds"},
        {"key W long", "needs a number of seconds after the key"},
        {"type", "needs the text to type"},
        {"look-at", "needs an object's name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        // The bad line is the third, with two spaces on either side, so the message must count the
        // comment line and quote the text trimmed. The valid line after it must not change the
        // result.
        const std::string text = std::string("# first\nwait 1\n  ") + c.line + "  \nwait 2\n";
        EXPECT_FALSE(InputScript::Parse(text, "bad.txt", error));
        EXPECT_EQ(error, std::string("bad.txt:3: \"") + c.line + "\": " + c.reason);
    }
}

// Whether the pointer is down is tracked while parsing, so a wrong order is refused before
// anything is played.
TEST(InputScriptTest, APressMustBeLetGoBeforeTheNextTapOrPress) {
    std::string error;
    // After the release a tap is allowed again, and a script may end with the pointer still
    // pressed, as "press Bin" does here.
    EXPECT_TRUE(InputScript::Parse("press 1 1\nhold 1\nrelease\ntap centre\npress Bin\n", "ok.txt", error))
        << error;
    EXPECT_FALSE(InputScript::Parse("press 1 1\ntap centre\n", "twice.txt", error));
    EXPECT_EQ(error, "twice.txt:2: \"tap centre\": the pointer is still pressed (release it first)");
    // The same error string is used again: a failed parse replaces the earlier message and does
    // not add to it.
    EXPECT_FALSE(InputScript::Parse("press 1 1\nrelease\nrelease\n", "twice.txt", error));
    EXPECT_EQ(error, "twice.txt:3: \"release\": nothing is pressed (press first)");
}

}  // namespace
