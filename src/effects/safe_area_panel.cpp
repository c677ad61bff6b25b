/*
 * Start finds the panel and passes the current safe area to RefreshPanel, which turns pixel edges
 * into fractions of the screen and sets them as anchors. Letters spells out the chosen sides, so
 * each edge is decided by a search for its letter.
 */
#include "effects/safe_area_panel.h"

#include "platform/app/screen.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

#include <string_view>

namespace {

std::string_view Letters(SetSide side) {
    switch (side) {
        case SetSide::L:
            return "L";
        case SetSide::R:
            return "R";
        case SetSide::T:
            return "T";
        case SetSide::B:
            return "B";
        case SetSide::LR:
            return "LR";
        case SetSide::LB:
            return "LB";
        case SetSide::LT:
            return "LT";
        case SetSide::TB:
            return "TB";
        case SetSide::RB:
            return "RB";
        case SetSide::RT:
            return "RT";
        case SetSide::LRT:
            return "LRT";
        case SetSide::LRB:
            return "LRB";
        case SetSide::LRTB:
            return "LRTB";
    }
    // A value outside the enum gives no letters, so no side follows the safe area.
    return "";
}

}  // namespace

void SafeAreaPanel::Start() {
    panel_ = engine::RectTransform::Find(GetGameObject());
    RefreshPanel(engine::Screen::SafeArea());
}

void SafeAreaPanel::RefreshPanel(const engine::ScreenRect& safeArea) {
    // The lookup covers a call made before Start has stored the panel.
    engine::RectTransform* panel = panel_ ? panel_.Get() : engine::RectTransform::Find(GetGameObject());
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // A screen of no size has no proportions to take (the anchors would be NaN).
    if (!panel || width <= 0 || height <= 0) return;
    glm::vec2 min(0), max(1);
    const std::string_view sides = Letters(setSide);
    if (sides.find('L') != std::string_view::npos) min.x = safeArea.x / width;
    if (sides.find('R') != std::string_view::npos) max.x = (safeArea.x + safeArea.width) / width;
    if (sides.find('B') != std::string_view::npos) min.y = safeArea.y / height;
    if (sides.find('T') != std::string_view::npos) max.y = (safeArea.y + safeArea.height) / height;
    // The factors apply to every edge, followed or not. On a 1000-pixel-wide screen with a safe
    // area from 50 to 950, following L and R gives 0.05 * 0.7 = 0.035 and 0.95 * 1.01 = 0.9595; an
    // edge not followed gives 0 or 1.01.
    panel->SetAnchors(min * 0.7f, max * 1.01f);
}
