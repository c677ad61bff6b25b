#pragma once
// A one-line text entry: a tap focuses it, typed text and Backspace edit it (at the end), and
// Return, a tap elsewhere or hiding it ends the edit. The content type filters what may be
// typed, and the character limit caps its length. Its text component shows the text; the
// placeholder shows while it is empty.

#include "platform/core/ref.h"
#include "platform/core/scene_event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <string>
#include <string_view>

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class InputField final : public Selectable {
public:
    /// Raised with the new text on every change (typing or code).
    SceneEventOf<const std::string&> onValueChanged;
    /// Raised with the text when an edit ends (Return, focus lost, Escape after restoring).
    SceneEventOf<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    /// Sets the text, filtered by the content type and cut to the limit; raises onValueChanged
    /// when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    InputContentType ContentType() const { return contentType_; }
    void SetContentType(InputContentType type);
    /// Most characters (code points) the text may hold; 0 for no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    /// Focuses the field (it selects itself); keys go to it from the next input step.
    void ActivateInputField();
    /// Ends the edit and raises onEndEdit.
    void DeactivateInputField();

    /// Internal: applies this frame's typed text, Backspace, Return and Escape (UiSystem).
    void ProcessKeyboard();

protected:
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    std::string Filter(std::string_view text, std::string base) const;
    void Apply(std::string text, bool notify);
    void UpdateLabel();

    std::string text_;
    std::string textBeforeEdit_;
    InputContentType contentType_ = InputContentType::Standard;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine
