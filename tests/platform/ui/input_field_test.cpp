// Input fields: a tap focuses them, typing goes through the content type's filter and the
// character limit, Backspace deletes, Return or a tap elsewhere ends the edit.

#include "ui_test_fixture.h"

namespace {

using engine::Input;
using engine::InputContentType;
using engine::InputField;
using engine::KeyCode;
using engine::UiSystem;

// Builds a box with an InputField and two child texts, one for the content and one for the
// placeholder, and records what the change and end-of-edit events deliver. The tests focus the
// field with a tap, send text and keys through the input queue one frame at a time, and compare
// the field's text, its label and the recorded events. Typing counts only between a tap on the
// field and the end of that edit.
class InputFieldTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Image* box = MakeImage("Name", Root(), {500, 500}, {400, 80});
        field = box->GetGameObject().AddComponent<InputField>();
        label = MakeRect("Text", box->GetRectTransform(), {10, 10}, {380, 60})
                    ->GetGameObject()
                    .AddComponent<engine::Text>();
        placeholder = MakeRect("Placeholder", box->GetRectTransform(), {10, 10}, {380, 60})
                          ->GetGameObject()
                          .AddComponent<engine::Text>();
        // Both texts lie over the box, so they stop catching pointers and a tap hits the box that
        // carries the field.
        label->raycastTarget = placeholder->raycastTarget = false;
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.AddListener([this](const std::string& t) { values.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    // The whole string is queued before a single frame runs, which is why "Shop" later arrives as
    // one change and not four.
    void Type(std::string_view text) {
        Input::QueueText(text);
        Pump();
    }
    // Press and release fall in separate frames, and the key is up again before the next call.
    void Key(KeyCode key) {
        Input::QueueKey(key, true);
        Pump();
        Input::QueueKey(key, false);
        Pump();
    }

    InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Text* placeholder = nullptr;
    std::vector<std::string> values;
    std::vector<std::string> ended;
};

struct TypingCase {
    InputContentType type;
    // Zero means no limit.
    int limit;
    const char* typed;
    const char* expected;
};

TEST_F(InputFieldTest, TypingIsFilteredByContentTypeAndLimit) {
    // A minus sign passes only at the front, so "1-2" becomes "12". A second decimal point is
    // dropped but the digits after it stay: "-1.2.3x" gives "-1.23". The limit counts the point
    // too, so four characters of "12.345" are "12.3".
    const TypingCase cases[] = {
        {InputContentType::Standard, 0, "Corner Shop 24!", "Corner Shop 24!"},
        {InputContentType::Standard, 0, "two\nlines\t", "twolines"},
        {InputContentType::Standard, 5, "abcdefg", "abcde"},
        {InputContentType::Standard, 2, "\xc3\xbc\xe6\x97\xa5\xe6\x9c\xac",
         "\xc3\xbc\xe6\x97\xa5"},  // code points
        {InputContentType::IntegerNumber, 0, "-12a3.4", "-1234"},
        {InputContentType::IntegerNumber, 0, "1-2", "12"},
        {InputContentType::DecimalNumber, 0, "-1.2.3x", "-1.23"},
        {InputContentType::DecimalNumber, 4, "12.345", "12.3"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        Tap(*field);
        ASSERT_TRUE(field->IsFocused());
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.expected);
        EXPECT_EQ(label->text.Get(), c.expected);
        // Ends this edit, so that the next case's tap starts a new one with its own type and
        // limit.
        Key(KeyCode::Return);
    }
}

TEST_F(InputFieldTest, EditingRaisesChangesAndEndsOnReturnOrTapElsewhere) {
    EXPECT_TRUE(placeholder->Enabled());
    // The list of changes compared further down has no entry for this either.
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->GetText(), "");

    Tap(*field);
    EXPECT_EQ(UiSystem::FocusedInputField(), field);
    Type("Shop");
    // The placeholder is hidden by disabling its text component once the field holds text.
    EXPECT_FALSE(placeholder->Enabled());
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "Sho");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Sho"}));

    // Focusing again keeps the text, and typing goes on at its end: "Sho" and "p" make "Shop".
    Tap(*field);
    Type("p");
    Tap({10, 10});  // empty space
    EXPECT_FALSE(field->IsFocused());
    // The tap on empty space has ended the edit, so this is dropped.
    Type("x");
    EXPECT_EQ(field->GetText(), "Shop");
    EXPECT_EQ(values, (std::vector<std::string>{"Shop", "Sho", "Shop"}));  // one change per frame
    EXPECT_EQ(ended, (std::vector<std::string>{"Sho", "Shop"}));

    // Code sets the text through the same filter; Escape restores the text from before the edit.
    field->SetContentType(InputContentType::IntegerNumber);
    field->SetText("12ab3");
    EXPECT_EQ(field->GetText(), "123");
    Tap(*field);
    Type("45");
    Key(KeyCode::Escape);
    EXPECT_EQ(field->GetText(), "123");
    // Escape still raises the end of the edit, with the restored "123" and not the typed "12345".
    EXPECT_EQ(ended.back(), "123");

    field->SetInteractable(false);
    Tap(*field);
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
