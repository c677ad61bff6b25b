#pragma once
// The HUD's building blocks: rects, panels, labels, buttons and sliders on the store's canvas,
// in one place so every screen is built the same way.

#include "platform/ui/text_anchor.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace content {

/// The keys of the languages' own names, in the order of the language indices.
inline constexpr std::array<const char*, 10> kLanguageKeys = {
    "Key_Lang_Chinese", "Key_Lang_English",    "Key_Lang_French",  "Key_Lang_German",  "Key_Lang_Japanese",
    "Key_Lang_Korean",  "Key_Lang_Portuguese", "Key_Lang_Spanish", "Key_Lang_Turkish", "Key_Lang_Vietnamese",
};

/// A rect anchored at one point of its parent, at a position from it, of a size.
engine::RectTransform* Rect(const std::string& name, engine::RectTransform& parent, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);
/// A plain coloured image filling the rect.
engine::Image* Panel(engine::RectTransform& rect, glm::vec4 colour, bool catchesPointers = true);
/// A text that lets pointers through.
engine::Text* Label(const std::string& name, engine::RectTransform& parent, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size, int fontSize, std::string text = {},
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
/// Makes the text follow a translation key.
void Translate(engine::Text& text, const char* key);
/// A button with a translated label (or its name when `key` is null).
engine::Button* MakeButton(const std::string& name, engine::RectTransform& parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, const char* key,
                           glm::vec4 colour = {0.15f, 0.45f, 0.85f, 0.95f});
/// A panel that starts hidden.
engine::GameObject* HiddenPanel(const std::string& name, engine::RectTransform& parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size, glm::vec4 colour = {0, 0, 0, 0.7f});
/// A label standing in the world: a board of `size` interface units (each `unitSize` metres) at a
/// local pose under `parent`, with a text filling it. It reads from its -Z side, so its forward
/// should point away from where it is read.
engine::Text* WorldLabel(const std::string& name, engine::Transform& parent, glm::vec3 localPosition,
                         float yaw, glm::vec2 size, float unitSize, int fontSize, glm::vec4 board,
                         glm::vec4 textColour);
engine::Slider* MakeSlider(const std::string& name, engine::RectTransform& parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, bool interactable);

}  // namespace content
