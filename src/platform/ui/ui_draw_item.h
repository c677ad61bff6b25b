#pragma once
// One element as the front end draws it: where (screen pixels), in which order, in which
// colour, clipped to what, and the image or text details. UiSystem::BuildDrawList makes them.

#include "platform/ui/image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {

enum class UiDrawKind { Image, Text };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    /// The element; valid during the current call only.
    const Graphic* graphic = nullptr;
    /// The root canvas's sorting order, and the position in the whole list (later on top).
    int sortingOrder = 0;
    int order = 0;
    /// The quad in screen pixels, origin bottom-left: bottom-left, top-left, top-right,
    /// bottom-right (turned and scaled with the element).
    std::array<glm::vec2, 4> corners{};
    /// The bounds of the corners.
    UiRect rect;
    /// Colour times transition tint times the CanvasGroup alphas above.
    glm::vec4 color{1, 1, 1, 1};
    /// Draw only inside this screen rectangle (masks above the element).
    bool clipped = false;
    UiRect clip;

    // [SECTION] Images
    std::string sprite;
    ImageType imageType = ImageType::Simple;
    /// For Filled images. Horizontal and vertical fills are already cut out of the quad (with
    /// the sprite's matching part in uvMin..uvMax); radial fills are left to the drawer.
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    glm::vec2 uvMin{0, 0};
    glm::vec2 uvMax{1, 1};

    // [SECTION] Texts
    /// Runs line by line; sizes in screen pixels, colours final (tint and alpha applied).
    std::vector<std::vector<TextRun>> lines;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    std::string font;
    /// A focused input field's text: draw a caret after the last character.
    bool caret = false;
};

}  // namespace engine
