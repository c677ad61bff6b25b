/*
 * Works out where the simulated banner and medium rectangle lie on the screen and sends taps on
 * them to the simulation. Everything goes through RectOf, which scales a view's point size by
 * PixelsPerPoint and places it in the safe area; ViewAt tests a point against those same
 * rectangles, so the drawn place and the tappable place agree. Nothing is cached: each query reads
 * the current screen size and simulation. Only the installed flag is kept, per context.
 */
#include "platform/services/ad_views.h"

#include "platform/core/context.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"

namespace engine {
namespace {

// The game's canvases' reference and match, and a landscape phone's height in points.
const glm::vec2 kCanvasReference{1920, 1080};
constexpr float kCanvasMatch = 0.5f;
constexpr float kPhoneHeightPoints = 400;

struct AdViewsState {
    bool installed = false;
};

// Being shown is not enough: a view whose ad has not loaded has no rectangle and takes no taps.
bool IsOnScreen(const SimulatedAdMediation::ViewState& view) {
    return view.showing && view.ad.has_value();
}

bool Contains(const ScreenRect& rect, glm::vec2 p) {
    return p.x >= rect.x && p.x < rect.x + rect.width && p.y >= rect.y && p.y < rect.y + rect.height;
}

}  // namespace

float AdViews::PixelsPerPoint() {
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    return Canvas::ScaleWithScreenSize(screen, kCanvasReference, kCanvasMatch) * kCanvasReference.y /
           kPhoneHeightPoints;
}

ScreenRect AdViews::RectOf(const SimulatedAdMediation::ViewState& view) {
    const float scale = PixelsPerPoint();
    // The game's own width counts for banners only, and 0 or less means the default; heights are
    // fixed for both formats.
    const bool banner = view.format == AdFormat::Banner;
    const float width =
        (banner ? (view.width > 0 ? view.width : kDefaultBannerWidth) : kMediumRectangleWidth) * scale;
    const float height = (banner ? kBannerHeight : kMediumRectangleHeight) * scale;
    const ScreenRect area = Screen::SafeArea();
    // Columns and rows of the nine positions: 0 left or bottom, 1 centre, 2 right or top.
    int column = 1, row = 1;
    switch (view.position) {
        case AdViewPosition::TopLeft:
            column = 0, row = 2;
            break;
        case AdViewPosition::TopCenter:
            column = 1, row = 2;
            break;
        case AdViewPosition::TopRight:
            column = 2, row = 2;
            break;
        case AdViewPosition::Centered:
            column = 1, row = 1;
            break;
        case AdViewPosition::CenterLeft:
            column = 0, row = 1;
            break;
        case AdViewPosition::CenterRight:
            column = 2, row = 1;
            break;
        case AdViewPosition::BottomLeft:
            column = 0, row = 0;
            break;
        case AdViewPosition::BottomCenter:
            column = 1, row = 0;
            break;
        case AdViewPosition::BottomRight:
            column = 2, row = 0;
            break;
    }
    // Each column or row step moves the view by half the free space. In an area 1920 wide, a
    // banner of 864 pixels leaves 1056, so columns 0, 1 and 2 start at 0, 528 and 1056 from the
    // area's left edge.
    return {area.x + (area.width - width) * 0.5f * float(column),
            area.y + (area.height - height) * 0.5f * float(row), width, height};
}

std::optional<ScreenRect> AdViews::ScreenRectOf(const std::string& unitId) {
    const SimulatedAdMediation* ads = Services::FindSimulatedAds();
    const SimulatedAdMediation::ViewState* view = ads ? ads->View(unitId) : nullptr;
    if (!view || !IsOnScreen(*view)) return std::nullopt;
    return RectOf(*view);
}

std::optional<std::string> AdViews::ViewAt(glm::vec2 screenPoint) {
    const SimulatedAdMediation* ads = Services::FindSimulatedAds();
    if (!ads) return std::nullopt;
    // Where views overlap, the first one in the container's order gets the tap.
    for (const auto& [unitId, view] : ads->Views())
        if (IsOnScreen(view) && Contains(RectOf(view), screenPoint)) return unitId;
    return std::nullopt;
}

void AdViews::Install() {
    auto& state = Ctx().Module<AdViewsState>();
    if (state.installed) return;
    state.installed = true;
    PointerDispatch::AddClaim([](glm::vec2 point) {
        const std::optional<std::string> unitId = ViewAt(point);
        if (!unitId) return false;
        // Needs no null check: ViewAt gives a unit only when it has found the simulation.
        Services::FindSimulatedAds()->Click(*unitId);
        return true;
    });
}

}  // namespace engine
