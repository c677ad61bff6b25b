/*
 * Edits a UTF-8 string at its end and keeps the label and placeholder in step with it. Text from
 * code or keys passes through Filter, then Apply, which alone replaces text_ and raises
 * onValueChanged. Focus follows the selection in UiSystem: activating an unselected field selects
 * it, OnSelect then starts the edit, and OnDeselect ends it. ProcessKeyboard therefore finishes an
 * edit by clearing the selection.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// The length in bytes of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
}

// Continuation bytes have the form 10xxxxxx and are not counted, so the two bytes 0xc3 0xa9 count
// as one.
std::size_t CodePointCount(std::string_view s) {
    std::size_t count = 0;
    for (unsigned char c : s) count += (c & 0xc0) != 0x80;
    return count;
}

// Drops trailing continuation bytes up to and including their lead byte, so no partial character
// is left behind.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xc0) != 0x80) return;
    }
}

}  // namespace

// [SECTION] Text

std::string InputField::Filter(std::string_view text, std::string base) const {
    for (std::size_t i = 0; i < text.size();) {
        // A sequence cut short by the end of the text is limited to the bytes that remain.
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view ch = text.substr(i, length);
        i += length;
        // The limit covers what base already holds. A base over the limit is not shortened; it
        // just gains nothing.
        if (characterLimit_ > 0 && CodePointCount(base) >= static_cast<std::size_t>(characterLimit_)) break;
        const char c = ch[0];
        bool accept = true;
        switch (contentType_) {
            case InputContentType::Standard:
                accept = length > 1 || static_cast<unsigned char>(c) >= 0x20;  // no line breaks or controls
                break;
            case InputContentType::IntegerNumber:
                accept = (c >= '0' && c <= '9') || (c == '-' && base.empty());
                break;
            case InputContentType::DecimalNumber:
                // Judged against the text accepted so far, so "1.2.3" becomes "1.23" and a minus
                // sign counts only in first place.
                accept = (c >= '0' && c <= '9') || (c == '-' && base.empty()) ||
                         (c == '.' && base.find('.') == std::string::npos);
                break;
        }
        // The delete character lies above 0x20 and would pass the Standard test.
        if (accept && length == 1 && c == 0x7f) accept = false;
        if (accept) base += ch;
    }
    return base;
}

void InputField::SetText(std::string_view text) {
    Apply(Filter(text, {}), true);
}
void InputField::SetTextWithoutNotify(std::string_view text) {
    Apply(Filter(text, {}), false);
}

void InputField::Apply(std::string text, bool notify) {
    if (text == text_) {
        UpdateLabel();
        return;
    }
    // Text and label are updated before the event, so a listener that reads the field sees the new
    // value.
    text_ = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    // Filters the present text again under the new type: "a1b2" turns into "12" for integers, and
    // listeners are told.
    SetText(std::string(text_));
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit means no limit.
    characterLimit_ = std::max(0, limit);
    SetText(std::string(text_));
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->supportRichText = false;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get(); label && label->text.Get() != text_) label->text = text_;
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

// [SECTION] Focus and keys

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (!IsSelected()) {
        UiSystem::SetSelected(this);  // focuses through OnSelect
        return;
    }
    if (focused_) return;
    focused_ = true;
    // Kept so that Escape can restore it.
    textBeforeEdit_ = text_;
}

void InputField::DeactivateInputField() {
    if (focused_) {
        // Cleared before the event and the deselection, because OnDeselect calls this method again
        // and would otherwise raise onEndEdit twice.
        focused_ = false;
        onEndEdit.Invoke(text_);
    }
    if (IsSelected()) UiSystem::SetSelected(nullptr);
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ProcessKeyboard() {
    if (!focused_) return;
    if (!IsInteractable()) {
        UiSystem::SetSelected(nullptr);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Apply(textBeforeEdit_, true);
        UiSystem::SetSelected(nullptr);
        return;
    }
    // Typed text goes in before Backspace acts: "ab" typed with Backspace in one frame leaves "a".
    // Return is handled last so that onEndEdit carries this frame's typing.
    std::string edited = Filter(Input::TextTyped(), text_);
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(edited);
    Apply(std::move(edited), true);
    if (Input::GetKeyDown(KeyCode::Return)) UiSystem::SetSelected(nullptr);
}

}  // namespace engine
