/*
 * Checks which links OpenURL accepts, where accepted links go, and how EscapeURL encodes text. A
 * link that passes the filter is handed to the opener if one is set, and is otherwise just logged.
 * The opener is shared by the whole application, so the test that sets one also removes it.
 */
#include "platform/app/application.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace {

class LinksTest : public testsupport::EngineTest {};

TEST_F(LinksTest, OnlyWebAndMailLinksWithoutBlanksAreOpened) {
    struct Case {
        const char* link;
        bool opened;
    };
    for (const Case& c : {
             Case{"https://example.org/privacy", true},
             Case{"http://example.org", true},
             Case{"mailto:a@b.org?subject=&body=", true},
             Case{"", false},
             Case{"https://", false},
             Case{"ftp://example.org", false},
             Case{"file:///etc/passwd", false},
             Case{"javascript:alert(1)", false},
             Case{"HTTPS://example.org", false},
             Case{" https://example.org", false},
             Case{"https://example.org/a b", false},
             Case{"https://example.org/\n--help", false},
             Case{"https://example.org/\x7f", false},
             Case{"mailto:a@b.org\t", false},
         }) {
        SCOPED_TRACE(c.link);
        // The list of opened links grows from row to row, so the growth is checked and not the
        // size.
        const std::size_t before = engine::Application::OpenedURLs().size();
        ClearLog();
        EXPECT_EQ(engine::Application::OpenURL(c.link), c.opened);
        EXPECT_EQ(engine::Application::OpenedURLs().size(), before + (c.opened ? 1 : 0));
        EXPECT_EQ(LogContains(std::string("Open URL: ") + c.link), c.opened)
            << "headless: logged, not opened";
        EXPECT_EQ(LogContains("Open URL refused"), !c.opened);
    }
}

TEST_F(LinksTest, TheFrontEndsOpenerTakesAcceptedLinksOnly) {
    std::vector<std::string> handed;
    bool succeeds = true;
    engine::Application::SetUrlOpener([&](const std::string& link) {
        handed.push_back(link);
        return succeeds;
    });
    EXPECT_TRUE(engine::Application::OpenURL("https://example.org/terms"));
    EXPECT_FALSE(engine::Application::OpenURL("https://example.org/a b"));
    // From here the opener reports failure. The link has still been handed over, so it appears in
    // `handed`, while the refused one never got that far.
    succeeds = false;
    EXPECT_FALSE(engine::Application::OpenURL("mailto:x@y.org"));
    EXPECT_TRUE(LogContains("Open URL failed: mailto:x@y.org"));
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/terms", "mailto:x@y.org"}));
    EXPECT_FALSE(LogContains("Open URL: https://example.org/terms")) << "no headless line with an opener";
    // The lambda holds references to local variables and must be gone before they are.
    engine::Application::SetUrlOpener(nullptr);
}

TEST_F(LinksTest, EscapingKeepsUnreservedLettersAndWritesBlanksAsPlus) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    for (const Case& c : {
             // Encoding goes byte by byte, so a two-byte é gives two escapes. A literal plus
             // becomes %2B, which keeps it apart from a blank.
             Case{"", ""},
             Case{"Az09-_.", "Az09-_."},
             Case{"a b", "a+b"},
             Case{"1+1=2", "1%2B1%3D2"},
             Case{"~*'()!", "%7E%2A%27%28%29%21"},
             Case{"&?/%#", "%26%3F%2F%25%23"},
             Case{"\xC3\xA9\xE4\xB8\xAD", "%C3%A9%E4%B8%AD"},
             Case{"\n\t", "%0A%09"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::Application::EscapeURL(c.text), c.escaped);
    }
}

}  // namespace
