/*
 * Turns the state of the simulated ads into flat lists of draw items, in pixels with y running up.
 * The two entry points share the small builders above them, read the ad model afresh on each call
 * and keep nothing between calls. Both append a background before the mark and texts that lie on
 * it, so the lists run from back to front. With nothing to show they return an empty list.
 */
#include "platform/desktop/ad_drawing.h"

#include "platform/services/ad_screen.h"
#include "platform/services/ad_views.h"
#include "platform/services/services.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
namespace {

const glm::vec4 kScreenBackground{0.06f, 0.06f, 0.08f, 1};
const glm::vec4 kMarkColor{1.0f, 0.8f, 0.2f, 1};
const glm::vec4 kDarkText{0.1f, 0.1f, 0.1f, 1};
const glm::vec4 kLightText{1, 1, 1, 1};

// Each network keeps one colour, picked from its name.
glm::vec4 NetworkColor(const std::string& network) {
    static const std::array<glm::vec4, 5> kColors{
        glm::vec4{0.20f, 0.45f, 0.85f, 1}, glm::vec4{0.85f, 0.35f, 0.25f, 1},
        glm::vec4{0.25f, 0.65f, 0.40f, 1}, glm::vec4{0.55f, 0.35f, 0.75f, 1},
        glm::vec4{0.90f, 0.55f, 0.15f, 1}};
    // Two names can land on the same of the five colours. std::hash only promises the same result
    // within one run, so a network's colour may differ between builds or starts.
    return kColors[std::hash<std::string>{}(network) % kColors.size()];
}

UiRect ToUi(const ScreenRect& r) {
    return {r.x, r.y, r.width, r.height};
}

UiDrawItem Placed(UiDrawKind kind, const UiRect& rect, glm::vec4 color) {
    UiDrawItem item;
    item.kind = kind;
    item.rect = rect;
    // Bottom-left, top-left, top-right, bottom-right: clockwise, since y runs up.
    item.corners = {rect.Min(), glm::vec2(rect.XMin(), rect.YMax()), rect.Max(),
                    glm::vec2(rect.XMax(), rect.YMin())};
    item.color = color;
    return item;
}

// A box; a sprite name gives it the drawer's shape and glyph ("close" a rounded box with a cross).
UiDrawItem Box(const UiRect& rect, glm::vec4 color, std::string sprite = {}) {
    UiDrawItem item = Placed(UiDrawKind::Image, rect, color);
    item.sprite = std::move(sprite);
    return item;
}

UiDrawItem Label(const UiRect& rect, const std::string& text, float size, glm::vec4 color, bool bold = false,
                 TextAnchor alignment = TextAnchor::MiddleCenter) {
    UiDrawItem item = Placed(UiDrawKind::Text, rect, color);
    TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = bold;
    item.lines = {RichText::Plain(text, style)};
    item.alignment = alignment;
    // With wrapping off a long network name stays on one line instead of breaking into a second
    // that the box was not sized for.
    item.wrap = false;
    return item;
}

// The small "Ad" mark in a view's or the screen's top-left corner.
void AddMark(std::vector<UiDrawItem>& items, const UiRect& area, float point) {
    // Hangs down from the top edge: with two pixels per point and an area from y 0 to 100, the
    // mark is 48 by 28 pixels with its bottom at y 72.
    const UiRect mark{area.x, area.YMax() - 14 * point, 24 * point, 14 * point};
    items.push_back(Box(mark, kMarkColor));
    items.push_back(Label(mark, "Ad", 10 * point, kDarkText, true));
}

}  // namespace

std::vector<UiDrawItem> AdDrawing::ViewItems() {
    std::vector<UiDrawItem> items;
    const SimulatedAdMediation* ads = Services::FindSimulatedAds();
    if (!ads) return items;
    const float point = AdViews::PixelsPerPoint();
    for (const auto& [unitId, view] : ads->Views()) {
        // A view can be showing before it has an ad, or hold an ad while hidden; it takes both to
        // be drawn.
        if (!view.showing || !view.ad) continue;
        const UiRect rect = ToUi(AdViews::RectOf(view));
        items.push_back(Box(rect, NetworkColor(view.ad->networkName)));
        AddMark(items, rect, point);
        if (view.format == AdFormat::Banner) {
            items.push_back(
                Label(rect, view.ad->networkName + "  \xC2\xB7  Test Ad", 16 * point, kLightText, true));
        } else {
            const UiRect upper{rect.x, rect.y + rect.height * 0.5f, rect.width, rect.height * 0.3f};
            const UiRect lower{rect.x, rect.y + rect.height * 0.25f, rect.width, rect.height * 0.2f};
            items.push_back(Label(upper, view.ad->networkName, 26 * point, kLightText, true));
            items.push_back(Label(lower, "Test Ad", 16 * point, kLightText));
        }
    }
    return items;
}

std::vector<UiDrawItem> AdDrawing::ScreenItems() {
    std::vector<UiDrawItem> items;
    const SimulatedAdMediation::ShownAd* ad = AdScreen::Ad();
    // No ad means the screen is closed, so the layout below is asked for only while there is one.
    if (!ad) return items;
    const AdScreenLayout layout = AdScreen::Layout();
    const float point = AdViews::PixelsPerPoint();
    const UiRect screen = ToUi(layout.screen);
    items.push_back(Box(screen, kScreenBackground));
    // The advert itself: a card of the network's colour in the middle of the screen.
    const UiRect card{screen.width * 0.15f, screen.height * 0.2f, screen.width * 0.7f, screen.height * 0.6f};
    // On a 1000 by 2000 screen the card is 700 by 1200 with its corner at 150, 400.
    items.push_back(Box(card, NetworkColor(ad->info.networkName)));
    AddMark(items, card, point);
    items.push_back(Label(ToUi(layout.network), ad->info.networkName, layout.titleSize, kLightText, true));
    // The two escaped bytes are the UTF-8 form of a middle dot.
    items.push_back(Label(ToUi(layout.format), AdScreen::FormatLabel(ad->format) + "  \xC2\xB7  Test Ad",
                          layout.textSize, kLightText));
    const std::string countdown = AdScreen::CountdownText();
    if (!countdown.empty())
        items.push_back(Label(ToUi(layout.countdown), countdown, layout.textSize, kLightText));
    // The button appears only once closing is allowed, and goes in last so that it lies over the
    // card.
    if (AdScreen::CanClose())
        items.push_back(Box(ToUi(layout.closeButton), glm::vec4(0.9f, 0.9f, 0.9f, 1), "close"));
    return items;
}

}  // namespace engine
