#pragma once
// Where the SDK's banner and medium rectangle appear on the screen, and the taps on them.
// Their sizes are in the SDK's points. A point is taken as a phone's: the screen stands for a
// phone about 400 points high, so one point is 1080 / 400 = 2.7 units of the game's canvases
// (reference 1920 x 1080, width and height matched by half), in pixels whatever the canvas
// scaler gives such a unit on this screen. A view keeps inside the screen's safe area at the
// SDK's position, and shows only once it holds an ad.

#include "platform/app/screen.h"
#include "platform/services/simulated_ad_mediation.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace engine {

class AdViews {
public:
    static constexpr float kBannerHeight = 50;
    /// A banner's width when the game set none.
    static constexpr float kDefaultBannerWidth = 320;
    static constexpr float kMediumRectangleWidth = 300;
    static constexpr float kMediumRectangleHeight = 250;

    /// Screen pixels per SDK point on the current screen.
    static float PixelsPerPoint();
    /// The rectangle a view takes on the current screen, in pixels (origin bottom-left).
    static ScreenRect RectOf(const SimulatedAdMediation::ViewState& view);
    /// The rectangle of a view that is on screen (shown and holding an ad); none otherwise.
    static std::optional<ScreenRect> ScreenRectOf(const std::string& unitId);
    /// The unit of a view on screen under the point; none when there is none.
    static std::optional<std::string> ViewAt(glm::vec2 screenPoint);
    /// Makes a tap on a view on screen go to that ad (a click), not to the interface or the
    /// world. Once per context; later calls do nothing.
    static void Install();
};

}  // namespace engine
