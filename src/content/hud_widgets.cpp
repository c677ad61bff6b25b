// The HUD's building blocks, shared by every screen the store scene builds.

#include "content/hud_widgets.h"

#include "localization/language_text.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"

namespace content {

using namespace engine;

// Both anchors are the same point, so the size delta is the rect's full size and doesn't change
// with the parent's.
RectTransform* Rect(const std::string& name, RectTransform& parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// The image goes on the rect's own object, where MakeButton() and MakeSlider() then add their
// control, so one object both shows the control and takes its pointers.
Image* Panel(RectTransform& rect, glm::vec4 colour, bool catchesPointers) {
    auto* image = rect.GetGameObject().AddComponent<Image>();
    image->color = colour;
    image->raycastTarget = catchesPointers;
    return image;
}

Text* Label(const std::string& name, RectTransform& parent, glm::vec2 anchor, glm::vec2 position,
            glm::vec2 size, int fontSize, std::string text, TextAnchor alignment) {
    RectTransform* rect = Rect(name, parent, anchor, position, size);
    auto* label = rect->GetGameObject().AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

// Each call adds another LanguageText, so call it once for a text.
void Translate(Text& text, const char* key) {
    text.GetGameObject().AddComponent<LanguageText>()->selectedKey = key;
}

// The label covers the whole button but ignores pointers, so clicks land on the panel beneath it.
// With a key the label starts empty and its LanguageText supplies the words.
Button* MakeButton(const std::string& name, RectTransform& parent, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, const char* key, glm::vec4 colour) {
    RectTransform* rect = Rect(name, parent, anchor, position, size);
    Panel(*rect, colour);
    auto* button = rect->GetGameObject().AddComponent<Button>();
    Text* label = Label("Label", *rect, {0.5f, 0.5f}, {0, 0}, size, 34, key ? "" : name);
    label->color = {1, 1, 1, 1};
    if (key) Translate(*label, key);
    return button;
}

// Returns the object, not the rect, since callers switch it on and off. Children can still be
// added while it is hidden.
GameObject* HiddenPanel(const std::string& name, RectTransform& parent, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, glm::vec4 colour) {
    RectTransform* rect = Rect(name, parent, anchor, position, size);
    Panel(*rect, colour);
    rect->GetGameObject().SetActive(false);
    return &rect->GetGameObject();
}

// The scale turns interface units into metres: a board of 380 by 70 at 0.004 is 1.52 m wide and
// 0.28 m high. Font size is in the same units, so it shrinks with the board.
Text* WorldLabel(const std::string& name, Transform& parent, glm::vec3 localPosition, float yaw,
                 glm::vec2 size, float unitSize, int fontSize, glm::vec4 board, glm::vec4 textColour) {
    GameObject* object = GameObject::Create(name, &parent);
    Transform& t = object->GetTransform();
    t.SetLocalPosition(localPosition);
    t.SetLocalEulerAngles({0, yaw, 0});
    t.SetLocalScale(glm::vec3(unitSize));
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetSizeDelta(size);
    Panel(rect, board, false);
    Text* text = Label("Text", rect, {0.5f, 0.5f}, {0, 0}, size, fontSize);
    text->color = textColour;
    return text;
}

Slider* MakeSlider(const std::string& name, RectTransform& parent, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, bool interactable) {
    RectTransform* rect = Rect(name, parent, anchor, position, size);
    // The background catches pointers just when the slider can be dragged; a display-only bar lets
    // them through to what lies behind.
    Panel(*rect, {0.1f, 0.1f, 0.12f, 0.8f}, interactable);
    RectTransform* fill = RectTransform::Create("Fill", *rect);
    // Anchored to opposite corners with no size delta, the fill takes exactly its parent's area.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    Panel(*fill, {0.3f, 0.8f, 0.4f, 1}, false);
    auto* slider = rect->GetGameObject().AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetInteractable(interactable);
    return slider;
}

}  // namespace content
