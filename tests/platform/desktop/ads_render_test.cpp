// The simulated ads on the desktop: a shown banner drawn at its place over the interface, and
// the full-screen ad screen held over a frozen last frame until the player clicks its close
// button in the window.

#include "render_fixture.h"

#include "platform/core/frame_loop.h"
#include "platform/services/ad_screen.h"
#include "platform/services/ad_views.h"
#include "support/ads_fixture.h"

#include <SDL.h>

namespace {

using namespace engine;

// Joins the window and pixel helpers with the ads helpers. A red image covers the whole window, so
// any pixel that is not red was drawn by something above the interface.
class AdsRenderTest : public testsupport::RenderTestOf<testsupport::AdsTest> {
protected:
    void SetUp() override {
        // Must come first: the camera and canvas below need the engine and window it sets up.
        RenderTestOf::SetUp();
        MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
        Canvas* canvas = MakePixelCanvas();
        auto* cover = MakeRect("Cover", canvas->GetRectTransform(), {0, 0}, {float(kWidth), float(kHeight)});
        cover->GetGameObject().AddComponent<Image>()->color = {1, 0, 0, 1};
    }
};

const glm::ivec4 kRed(255, 0, 0, 255);

TEST_F(AdsRenderTest, AShownBannerIsDrawnAtItsPlaceOverTheInterface) {
    Ads().SetBannerWidth(kBanner, 325);
    Ads().CreateView(AdFormat::Banner, kBanner, AdViewPosition::BottomCenter);
    ASSERT_TRUE(StepUntil([] { return Ads().IsReady(kBanner); }, 4));
    EXPECT_EQ(CountNear(*DrawFrame(), kRed), kWidth * kHeight) << "not drawn before it is shown";
    Ads().ShowView(kBanner);
    const auto frame = DrawFrame();
    const ScreenRect r = *AdViews::ScreenRectOf(kBanner);
    // Samples lie 3 pixels inside or outside the box, clear of its edges. The y axis points up, so
    // y plus height is the top edge.
    const int inside = int(r.x + r.width) - 3, middle = int(r.y + r.height / 2);
    EXPECT_FALSE(Near(Pixel(*frame, inside, middle), kRed)) << "the banner's box";
    EXPECT_TRUE(Near(Pixel(*frame, inside, int(r.y + r.height) + 3), kRed)) << "above it";
    EXPECT_TRUE(Near(Pixel(*frame, int(r.x) - 3, middle), kRed)) << "beside it";
}

TEST_F(AdsRenderTest, TheAdScreenHoldsTheLastFrameUntilItsCloseButtonIsClicked) {
    // Without this the screen could close by itself, and the test would not show that the click
    // did it.
    AdScreen::SetAutoClose(false);
    LoadReady(AdFormat::AppOpen, kAppOpen);
    Ads().Show(AdFormat::AppOpen, kAppOpen);
    ASSERT_TRUE(app->Step(kStep));
    ASSERT_TRUE(AdScreen::IsOpen());
    // Taken once the ad is open, so every step of the wait below must leave it unchanged.
    const auto frames = Time::FrameCount();
    const ScreenRect button = AdScreen::Layout().closeButton;
    const glm::vec2 onButton{button.x + button.width / 2, button.y + button.height / 2};
    // The close button is not usable at once. The bound of 200 steps turns an ad that never
    // becomes closable into a failure instead of an endless loop.
    for (int i = 0; i < 200 && !AdScreen::CanClose(); ++i) ASSERT_TRUE(app->Step(kStep));
    ASSERT_TRUE(AdScreen::CanClose());
    EXPECT_EQ(Time::FrameCount(), frames) << "no frame runs under the ad";
    EXPECT_EQ(CountNear(*ScreenCapture::CaptureScreenshotAsTexture(), kRed), kWidth * kHeight)
        << "the last frame stays as it was";

    // Press and release are both queued before the single step that follows, so one step must
    // handle the whole click.
    PushMouse(SDL_MOUSEBUTTONDOWN, onButton);
    PushMouse(SDL_MOUSEBUTTONUP, onButton);
    ASSERT_TRUE(app->Step(kStep));
    EXPECT_FALSE(AdScreen::IsOpen());
    EXPECT_FALSE(FrameLoop::IsApplicationPaused());
    // Extra steps give a second "hidden" notice or a late click report time to arrive before the
    // counts are checked.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app->Step(kStep));
    EXPECT_EQ(Count("hidden appopen"), 1);
    EXPECT_EQ(Count("clicked"), 0) << "the click on the close button is no click on the ad";
}

}  // namespace
